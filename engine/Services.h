// The engine's services, as game code reaches them. They exist while a Runtime does.
#pragma once

#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/SecretStore.h"
#include "engine/io/Settings.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class FontLibrary;
class Pictures;
class Stage;

Stage& stage();
Files& files();
Settings& settings();
SecretStore& secrets();
Audio& audio();
HttpClient& http();
Pictures& pictures();
FontLibrary& fonts();

/// The text of "strings.xml" under `key`. A missing one is reported and reads as empty.
const std::string& localized(std::string_view key);

/// Runs `task` on the main thread during the next frame. May be called from any thread.
void runOnMainThread(std::function<void()> task);

} // namespace engine
