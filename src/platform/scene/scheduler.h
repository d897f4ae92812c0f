// The engine's side of timed sequences and delayed calls.
#pragma once

namespace dawdle::scheduler {

void RunDelayedCalls();
void ResumeTimed();
void ResumeAfterStep();
void ResumeAtEndOfFrame();
/// Frees what has ended. Not to be called from inside a sequence.
void Sweep();
/// Ends the sequences that belong to no component.
void EndUnowned();

}  // namespace dawdle::scheduler
