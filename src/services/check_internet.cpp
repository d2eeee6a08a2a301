#include "services/check_internet.h"

#include "engine/application.h"
#include "platform/http.h"

namespace dunelark {

std::string CheckInternet::GetHtmlFromUri(const std::string& url) {
    // A redirect is how a hotel's sign-in page answers, and that is not the internet.
    platform::HttpReply reply =
        engine::Application::Platform().http().SendAndWait({.url = url, .followRedirects = false});
    if (!reply.Ok() || reply.status > 298) return {};
    reply.body.resize(kSampleSize);
    return reply.body;
}

}  // namespace dunelark
