// Making a platform: the real one with a window, or the headless one for tests and scripted runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/platform.h"

namespace platform {
class FileStorage;
namespace sdl {
class SdlRenderer;
}
namespace headless {
class FakeOs;
class FakeHttp;
class HeadlessAudio;
}  // namespace headless

struct WindowOptions {
  int width = 1024, height = 576;
  bool fullscreen = false;
  std::string dataDir;           // empty: the system's preference directory
  std::string deviceLanguage;    // empty: the system's locale
  std::vector<headless::ScriptEvent>* script = nullptr;  // scripted fingers over the real window
  std::string microphoneFile;    // a WAV file heard as the microphone; empty: the device's own
  std::function<void(const std::string&)> log;
  // The files of the pictures the first screen shows in a device language, read ahead once the
  // window is open.
  std::function<std::vector<std::string>(const std::string& deviceLanguage)> startPictures;
};

struct HeadlessOptions {
  int width = 1024, height = 576;
  std::string dataDir;  // required
  std::string deviceLanguage = "en";
  bool decodeSounds = true;  // off: every sound counts as missing, no mixer is opened
  bool realHttp = false;     // on: curl (loopback servers); off: fixtures
  bool durableWrites = true; // off: storage writes at once without flushing to the disk (tests)
  std::vector<headless::ScriptEvent> script;
  std::string microphoneFile;  // a WAV file heard as the microphone; empty: no microphone
};

// The parts of a headless platform a test may reach into; owned by the Platform.
struct HeadlessParts {
  sdl::SdlRenderer* renderer = nullptr;
  headless::HeadlessAudio* audio = nullptr;
  FileStorage* storage = nullptr;
  headless::FakeHttp* http = nullptr;  // null when realHttp
  headless::FakeOs* os = nullptr;
  headless::ScriptInput* input = nullptr;
};

class Backend {
 public:
  Backend();  // starts SDL once per process
  ~Backend();
  // Returns null platform parts and sets error when the window cannot be made.
  bool makeWindowed(const WindowOptions& options, Platform& out, std::string& error);
  HeadlessParts makeHeadless(const HeadlessOptions& options, Platform& out);
  void setTitle(const std::string& title);
  void resizeWindow(int w, int h);

 private:
  void* window_ = nullptr;
};

}  // namespace platform
