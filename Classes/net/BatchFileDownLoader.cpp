/*
 * Fetches a list one file at a time: loads() starts the next download, whose completion calls
 * loads() again until m_next reaches the end.
 */
#include "net/BatchFileDownLoader.h"

#include "net/FileDownloader.h"

// Without a slash, rfind() gives npos and npos + 1 wraps to 0, so the whole address is the name.
std::string BatchFileDownLoader::fileNameOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

void BatchFileDownLoader::ini(std::vector<std::string> urls, Callback onFinished, Callback onProgress) {
    m_urls = std::move(urls);
    m_next = 0;
    ++m_batchNumber;
    m_onFinished = std::move(onFinished);
    m_onProgress = std::move(onProgress);
}

void BatchFileDownLoader::loads() {
    if (m_next > 0) m_onProgress(nullptr, Progress{static_cast<int>(m_next), fileNameOf(m_urls[m_next - 1])});
    if (m_next == m_urls.size()) return m_onFinished();

    const std::string& url = m_urls[m_next++];
    // A download of a batch that ini() has replaced may still finish; its old number keeps it from
    // advancing the new batch.
    const auto carryOn = [this, batch = m_batchNumber] {
        if (batch == m_batchNumber) loads();
    };
    make<FileDownloader>()->getFile(url, fileNameOf(url), {this, carryOn});
}
