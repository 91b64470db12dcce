#pragma once

#include "modes/RulesWindow.h"

struct rankWSRYReward;

// Explains the glory ranks and what each adds to a won raid.
class GloryDescribe : public RulesWindow {
public:
    static GloryDescribe* create() { return make<GloryDescribe>(); }
    bool init();

    void closeAll() override { close(); }

private:
    void addReward(const char* captionKey, const rankWSRYReward& rank, float y);
    void back();
};
