#pragma once

#include <map>
#include <string>

#include "engine/services/Http.h"
#include "net/BatchFileDownLoader.h"
#include "pub/Engine.h"

class Bar;

// From the chosen server to the town: brings the data tables up to date, connects, logs in, and follows the first
// replies on a progress bar until the town can be built.
class LoadingScene : public Layer {
public:
    static Scene* scene();
    bool init();

    // "name=time,name=time" by name. Only plain table names count, since each becomes a path and a settings key.
    static std::map<std::string, std::string> parseChangeList(std::string_view reply);

    void update(float dt) override;
    void onBackKey() override;

private:
    void addPictures();

    void getFileChangedTime(const HttpResponse& response);
    void saveGamedataChangedTime(const BatchFileDownLoader::Progress& progress);
    void finishedGamadataFile();

    void connect();
    void startGame();
    void verifyPasswordAndLogin(const std::string& account);

    // The scene has been replaced long before the town stands, so what follows needs nothing of it.
    static void doAfterDataLoaded();
    static void afterRefreshBuildings();
    static void resumeGuide();

    Bar* m_bar = nullptr;
};
