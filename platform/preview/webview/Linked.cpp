// Linked into programs that carry the engine's code themselves instead of
// loading the module: hands the browser control the factory before main.
#include "platform/preview/WebEngine.h"

namespace {
const bool Registered = (Orvane::SetLinkedWebEngine(&OrvaneCreateWebEngineView), true);
}
