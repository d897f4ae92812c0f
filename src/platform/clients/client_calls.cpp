#include "platform/clients/client_calls.h"

#include "platform/core/per_run.h"
#include "platform/core/ref.h"
#include "platform/net/background.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

/// Deeper than the whole start-up chain, and an end to one that would go on for ever.
constexpr int kMaxSettleRounds = 32;

PerRun<std::vector<std::function<void()>>> posted;

void RunPosted() {
  for (const auto& call : std::exchange(*posted, {})) Guarded({}, call);
}

const Hook kRun(Phase::Input, RunPosted, -300);

}  // namespace

void ClientCalls::Post(std::function<void()> call) { posted->push_back(std::move(call)); }

void ClientCalls::Settle() {
  for (int round = 0; round < kMaxSettleRounds && (Background::Settle() || !posted->empty()); ++round) RunPosted();
}

}  // namespace dawdle
