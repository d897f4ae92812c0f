/*
 * Gives each object a cell that holds its id while it lives, so that a handle can test its target
 * without touching it. Cells are reused but ids are not, so an old handle never matches a cell's
 * next user.
 */
#include "platform/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/core/log.h"

namespace dawdle {
namespace {

struct Cells {
  // A deque grows at its end without moving its elements, so pointers to cells stay valid.
  std::deque<uint64_t> all;
  std::vector<uint64_t*> free;
  uint64_t lastId = 0;
};

// Never destroyed: static handles may look at their cell while the process exits.
Cells& cells() {
  static Cells* const cells = new Cells;
  return *cells;
}

int faultCount = 0;

}  // namespace

Referable::Referable() : _id(++cells().lastId) {
  if (cells().free.empty()) {
    _cell = &cells().all.emplace_back();
  } else {
    _cell = cells().free.back();
    cells().free.pop_back();
  }
  *_cell = _id;
}

// The destructor calls this again after an early call, and the check keeps the cell from entering
// `free` twice.
void Referable::Expire() {
  if (!alive()) return;
  *_cell = 0;
  cells().free.push_back(_cell);
}

void ThrowEmptyRef(bool wasDestroyed) {
  throw std::logic_error(wasDestroyed ? "used a handle to something destroyed" : "used an empty handle");
}

int FaultCount() { return faultCount; }

void ReportFault(Ref<Referable> owner, const std::exception& fault) {
  ++faultCount;
  Log::Error("{}: {}", owner ? owner->Describe() : "(no object)", fault.what());
}

}  // namespace dawdle
