/*
 * Tests the connection probe and the picture downloads against a local server whose routes are set
 * up in SetUp. Downloads run in the background and are awaited with AwaitReplies, whereas the
 * probe returns its result directly. The pictures differ in width, so the size of the displayed
 * sprite tells which one was taken.
 */
#include <future>

#include "core/my_utils.h"
#include "engine/ui/image.h"
#include "services/check_internet.h"
#include "services/remote_image.h"
#include "services_fixture.h"
#include "support/engine_test.h"

using namespace dunelark;

namespace {

class Web : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const int width : {10, 11}) {
            // One row of white, opaque pixels at four bytes each; png is captured by value because
            // the handler outlives this loop.
            const std::string png = device.renderer().EncodePng({width, 1, std::vector<std::uint8_t>(4 * width, 255)});
            server.routes.Get(fmt::format("/{}.png", width),
                              [png](const auto&, auto& reply) { reply.set_content(png, "image/png"); });
        }
        server.routes.Get("/garbage",
                          [](const auto&, auto& reply) { reply.set_content(std::string(200, 'x'), "image/png"); });
        server.routes.Get("/silent", [ended = ending_.get_future().share()](const auto&, auto&) { ended.wait(); });
        server.routes.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/garbage", 301); });
        // A numeric path answers with that number as its status, so /404 gives a 404.
        server.routes.Get(R"(/(\d+))",
                          [](const auto& request, auto& reply) { reply.status = std::stoi(request.matches[1]); });
        server.Start();
    }
    void AwaitReplies() {
        WaitUntil([this] { return !device.http().IsBusy(); });
    }

    static constexpr const char* kNobody = "http://127.0.0.1:1/";
    // Has to stay declared before ending_: members are destroyed in reverse order, and a handler
    // still waiting on the promise would otherwise hold up the server's shutdown.
    Loopback server;

private:
    std::promise<void> ending_;  // broken before the server stops, which lets the silent route go
};

TEST_F(Web, TheProbeTakesOnlyASuccessForAConnection) {
    // The result has a fixed length of 80: a body of 200 characters is cut, and an empty one is
    // filled with zero characters.
    EXPECT_EQ(CheckInternet::GetHtmlFromUri(server.Url("/garbage")), std::string(80, 'x'));
    EXPECT_EQ(CheckInternet::GetHtmlFromUri(server.Url("/204")), std::string(80, '\0'));
    for (const std::string& url :
         {server.Url("/299"), server.Url("/moved"), server.Url("/500"), std::string(kNobody), std::string()})
        EXPECT_FALSE(CheckInternet::IsConnected(url)) << url;
}

TEST_F(Web, AFailedDownloadKeepsThePicture) {
    auto& image = canvas().AddChild("avatar").Add<engine::Image>("icons/cloud");
    auto& remote = image.object().Add<RemoteImage>();
    // The 10 pixel picture is valid but is turned down here, while the 11 pixel one is accepted in
    // the cache test below. None of these may be cached, or the next load would find it there.
    for (const std::string& url :
         {server.Url("/10.png"), server.Url("/garbage"), server.Url("/404"), std::string(kNobody)}) {
        remote.LoadImageFromURL(url, 10);
        AwaitReplies();
        EXPECT_EQ(image.sprite.Name(), "cloud") << url;
        EXPECT_FALSE(MyUtils::LoadImageCache(url)) << url;
    }

    // RemoteSprite does take the 10 pixel picture, and the garbage that follows must leave it in
    // place.
    auto& plain = image.object().Add<RemoteSprite>();
    for (const char* path : {"/10.png", "/garbage"}) {
        plain.url = server.Url(path);
        plain.StartDownloadAgain();
        AwaitReplies();
        EXPECT_EQ(image.sprite.Size().x, 10) << path;
    }
}

// Both wait out the same ten seconds.
TEST_F(Web, AServerThatNeverAnswersIsGivenUp) {
    auto& image = canvas().AddChild("avatar").Add<engine::Image>("icons/cloud");
    // Started before the probe, which blocks, so that the two time limits overlap instead of
    // adding up.
    image.object().Add<RemoteImage>().LoadImageFromURL(server.Url("/silent"), 10);
    Frame();
    EXPECT_TRUE(device.http().IsBusy());
    EXPECT_FALSE(CheckInternet::IsConnected(server.Url("/silent")));
    AwaitReplies();
    EXPECT_EQ(image.sprite.Name(), "cloud");
}

TEST_F(Web, APictureIsCachedUnderItsDigestAndShownFromThereWithoutADownload) {
    auto& image = canvas().AddChild("avatar").Add<engine::Image>("icons/cloud");
    auto& remote = image.object().Add<RemoteImage>();
    // Used as a file name, this address would lead out of the cache folder; the digest contains no
    // path separators.
    const std::string url = server.Url("/11.png?name=../../escape");
    remote.LoadImageFromURL(url, 10);
    AwaitReplies();
    EXPECT_EQ(image.sprite.Size().x, 11);
    EXPECT_TRUE(std::filesystem::exists(saveFolder / ("CachedImages/" + MyUtils::Md5Sum(url))));

    // An empty address brings back the original picture, so the width of 11 at the end must come
    // from the second load. That load starts no request and works although the image is inactive.
    remote.LoadImageFromURL("", 10);
    EXPECT_EQ(image.sprite.Name(), "cloud");
    image.SetActive(false);
    remote.LoadImageFromURL(url, 10);
    EXPECT_FALSE(device.http().IsBusy());
    EXPECT_EQ(image.sprite.Size().x, 11);
}

}  // namespace
