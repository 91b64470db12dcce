#pragma once

#include <string>

#include "engine/services/Http.h"
#include "pub/Engine.h"

// Saves one address under a file name in the writable directory. A failure to fetch shows the network prompt, and one
// to save the prompt of a full device; either way the file keeps what it had.
class FileDownloader : public Object {
public:
    // The downloader keeps itself alive until the response has come.
    void getFile(const std::string& url, const std::string& fileName, Callback onSaved = {});

    // Null when the writable directory has no such file; a stand-in picture when it is no image.
    static Sprite* createSpriteFromWriteablePath(const std::string& fileName);

private:
    void getData(const HttpResponse& response);

    Callback m_onSaved;
};
