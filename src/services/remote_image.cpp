/*
 * Loads pictures over HTTP into the image on the same object. RemoteImage first puts back the
 * original sprite, then shows a cached picture if there is one, then downloads; RemoteSprite only
 * downloads. Both go through FetchPicture, which drops the reply once the owner is gone.
 */
#include "services/remote_image.h"

#include "core/my_utils.h"
#include "engine/application.h"
#include "engine/ui/image.h"
#include "platform/http.h"

namespace dunelark {

namespace Application = engine::Application;
using platform::Bitmap;

namespace {

// Calls back only with a picture wider than `minSize`, and only while the owner lives.
void FetchPicture(engine::Owner owner, const std::string& url, int minSize, std::function<void(const Bitmap&)> done) {
    // Everything is captured by copy, because the reply may come after this function has returned.
    Application::Platform().http().Send({url}, [=](const platform::HttpReply& reply) {
        if (!owner) return;
        const auto picture = reply.Ok() ? Application::Platform().renderer().Decode(reply.body) : std::nullopt;
        // The limit is exclusive: with 100, a width of 100 is turned down and 101 passes.
        if (picture && picture->width > minSize) return done(*picture);
        engine::Log::Debug("Remote image download fail: {} URL: {}", reply.error, url);
    });
}

}  // namespace

void RemoteImage::LoadImageFromURL(const std::string& url, int minSize) {
    if (const auto image = Get<engine::Image>()) {
        // Taken at the first load only; later the image may be showing a downloaded picture.
        if (!m_OriginSprite) m_OriginSprite = image->sprite;
        image->sprite = *m_OriginSprite;
    }
    m_URL = url;
    m_MinSize = minSize;
    if (url.empty()) return;

    LoadImageFromCache(url);
    engine::Log::Debug("Active? {}", IsActive() ? "True" : "False");
    if (IsActive()) Download();
}

void RemoteImage::LoadImageFromCache(const std::string& url) {
    OnDownloadFinish(MyUtils::LoadImageCache(url));
}

void RemoteImage::Download() {
    FetchPicture(this, m_URL, m_MinSize, [this, url = m_URL](const Bitmap& picture) {
        if (url == m_URL) OnDownloadFinish(picture);  // another may have been asked for meanwhile
        // Cached even when it is no longer wanted, under the address it came from.
        MyUtils::CacheImage(picture, url);
    });
}

void RemoteImage::OnDownloadFinish(const std::optional<Bitmap>& texture) {
    if (const auto image = Get<engine::Image>(); image && texture) image->sprite = {"remote", *texture};
}

void RemoteSprite::StartDownloadAgain() {
    if (url.empty()) return;
    // Needs an image beside it, where RemoteImage checks for one.
    FetchPicture(this, url, 0, [this](const Bitmap& picture) { Get<engine::Image>()->sprite = {"remote", picture}; });
}

}  // namespace dunelark
