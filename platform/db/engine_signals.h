// The embedded engine takes SIGINT and SIGTERM for itself: it closes every attachment and leaves
// the program running. A program that should end on them says so here.
#pragma once

#include <functional>

namespace kzo {

// `stop` runs on the engine's own thread, before it closes the attachments; it should only post
// the request to end, e.g. with a queued call.
void whenTheEngineIsStoppedBySignal(std::function<void()> stop);

} // namespace kzo
