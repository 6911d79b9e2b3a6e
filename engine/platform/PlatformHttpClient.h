#pragma once
#include <memory>

#include "engine/platform/HttpClient.h"

namespace engine {

// The platform's own HTTP client, for a run that is given none: libcurl on the desktop
// (CurlHttpClient.cpp); in the browser build, engine/web's.
std::unique_ptr<HttpClient> makePlatformHttpClient();

}  // namespace engine
