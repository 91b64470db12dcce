/*
 * Fetches a file into the writable directory and makes sprites from such files. The file name
 * travels with the request as its tag and comes back in the response, which tells getData() where
 * to write; the callback waits in the object meanwhile and runs only after a successful write.
 */
#include "net/FileDownloader.h"

#include "engine/base/Files.h"
#include "net/HttpUtil.h"
#include "net/NotificationLayer.h"

void FileDownloader::getFile(const std::string& url, const std::string& fileName, Callback onSaved) {
    m_onSaved = std::move(onSaved);
    HttpUtil::httpGet(
        url, this, [this](const HttpResponse& response) { getData(response); }, fileName);
}

void FileDownloader::getData(const HttpResponse& response) {
    const auto path = Files::writableDir() / response.tag;
    if (!response.succeeded()) {
        Log::write("HTTP ERROR:{}", response.error);
        return NotificationLayer::getInstance()->netExceptionPrompt();
    }
    if (!Files::writeAtomically(path, response.body)) {
        Log::write("could not write {}", path.string());
        return NotificationLayer::getInstance()->deviceFullPrompt();
    }
    Log::write("path: {}", path.string());
    m_onSaved();
}

Sprite* FileDownloader::createSpriteFromWriteablePath(const std::string& fileName) {
    const auto path = Files::writableDir() / fileName;
    // This read tells a missing file, which gives null, from one that yields no picture, which
    // gives the snow.
    if (!Files::read(path)) return nullptr;
    const FramePtr picture = Pictures::find(path.string());
    return picture ? Sprite::create(picture) : Sprite::create("snow.png");
}
