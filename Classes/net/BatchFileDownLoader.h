#pragma once

#include <string>
#include <vector>

#include "pub/Engine.h"

// Downloads a list of addresses into the writable directory, strictly one after another. A failure ends the batch
// without its finish callback.
class BatchFileDownLoader : public Object {
public:
    static BatchFileDownLoader* getInstance() { return singleton<BatchFileDownLoader>(); }
    // An address's last piece, under which it is saved.
    static std::string fileNameOf(const std::string& url);

    // What onProgress is given after each saved file.
    struct Progress {
        int done = 0;
        std::string fileName;
    };

    // Abandons the batch under way, if any.
    void ini(std::vector<std::string> urls, Callback onFinished, Callback onProgress = {});
    // Starts the batch.
    void loads();

private:
    std::vector<std::string> m_urls;
    size_t m_next = 0;
    int m_batchNumber = 0;
    Callback m_onFinished;
    Callback m_onProgress;
};
