#pragma once

#include <optional>
#include <string>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "platform/renderer.h"

namespace dunelark {

// Shows a picture from the web on the image beside it: the cached copy at once, and then a fresh one.
// A download that fails leaves the image as it is.
class RemoteImage : public engine::Component {
public:
    // A picture must be wider than `minSize` pixels. On an inactive object nothing is downloaded.
    void LoadImageFromURL(const std::string& url, int minSize);
    void LoadImageFromCache(const std::string& url);
    void OnDownloadFinish(const std::optional<platform::Bitmap>& texture);

private:
    void Download();

    std::optional<engine::Sprite> m_OriginSprite;  // what the image showed before the first load
    std::string m_URL;
    int m_MinSize = 0;
};

// The same without a cache or a smallest size, from its first frame.
class RemoteSprite : public engine::Component {
public:
    std::string url;

    void StartDownloadAgain();

protected:
    void Start() override { StartDownloadAgain(); }
};

// A name that an editor's tool may carry, with nothing behind it.
struct RemoteImageEditor {};

}  // namespace dunelark
