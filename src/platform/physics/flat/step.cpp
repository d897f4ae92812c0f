// One step of the 2D world.
#include "platform/physics/flat/link.h"
#include "platform/physics/flat/simulation.h"
#include "platform/physics/stepping.h"
#include "platform/scene/frame.h"

namespace dawdle::flat {
namespace {

constexpr int kMostSubsteps = 16;

TouchLog touches({&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D},
                 {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D});
// Weak, so that the simulation ends with its last owner; the next step that needs one then makes a
// new world.
std::weak_ptr<Simulation> running;

void Simulate(Simulation& simulation, const std::vector<RigidBody2D*>& bodies) {
  int substeps = Physics2D::settings().substeps;
  for (RigidBody2D* body : bodies) substeps = std::max(substeps, body->state().SubstepsWanted());
  // The neediest body decides for all, up to the cap: with a setting of 4, a body that wants 9
  // gets 9, and one that wants 40 gets 16.
  substeps = std::min(substeps, kMostSubsteps);
  for (int pass = 0; pass < substeps; ++pass) {
    for (RigidBody2D* body : bodies) body->state().BeginSubstep();
    simulation.Substep(Time::kStep / substeps);
    // Reactions are read after each substep, since the next one overwrites them.
    for (Link* link : Roster<Link>::All()) link->EndSubstep();
  }
  simulation.NoteResting();
}

/// Whether it is in the trigger now, or its middle flew through during the step.
bool Trips(const Shape& trigger, const Shape& shape, Vec2 travel) {
  if (trigger.Overlaps(*shape.pieces(), shape.pose())) return true;
  const Vec2 size(shape.bounds().size()), start = Vec2(shape.bounds().center()) - travel;
  // A move no longer than the shape's smaller side needs no ray. If the middle began inside the
  // trigger, the shape has left it, not flown through. A shape of size (1, 2) that travels 5 is
  // checked with a ray of length 5 from its old middle.
  if (Length(travel) <= std::min(size.x, size.y) || trigger.Contains(start)) return false;
  return trigger.Raycast(start, Normalized(travel), Length(travel)).has_value();
}

void Step() {
  const std::vector<RigidBody2D*> bodies = stepping::ShownBodies<RigidBody2D>();
  if (bodies.empty()) return touches.Report();

  // Box2D has nothing to do until something is dynamic.
  std::shared_ptr<Simulation> simulation;
  if (std::ranges::any_of(bodies, [](RigidBody2D* body) { return body->state().dynamic(); })) {
    simulation = running.lock();
    if (!simulation) running = simulation = std::make_shared<Simulation>(touches);
  }
  const auto members = stepping::Begin<Collider2D>(bodies, simulation);
  // Links follow the bodies because a tie needs the `b2Body` at each end.
  for (Link* link : Roster<Link>::All()) link->Begin(simulation);
  if (simulation) Simulate(*simulation, bodies);
  for (RigidBody2D* body : bodies) body->state().End(*body->object());
  stepping::FindOverlaps(members, touches, Trips);
  // Loads are complete only once all substeps have run, so joints break after the simulation and
  // not during it.
  stepping::BreakOverloadedJoints<Link>();
  touches.Report();
}

const Hook kStep(Phase::Physics, Step, 1);
// The log outlives the scene, so its pairs have to be dropped when the scene is left.
const Hook kReset(Phase::SceneLeft, [] { touches.Clear(); });

}  // namespace
}  // namespace dawdle::flat
