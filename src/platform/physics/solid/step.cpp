// One step of the 3D world.
#include "platform/physics/solid/link.h"
#include "platform/physics/solid/simulation.h"
#include "platform/physics/stepping.h"
#include "platform/scene/frame.h"

namespace dawdle::solid {
namespace {

constexpr int kMostSubsteps = 32;
/// Awake bodies times substeps that a step may spend: on a fast body, and on a continuous one or a pile.
constexpr int kBudget = 64, kLargeBudget = 480;

TouchLog touches({&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit},
                 {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit});
std::weak_ptr<Simulation> running;

int CountSubsteps(Simulation& simulation, const std::vector<RigidBody*>& bodies) {
  const int awake = std::ranges::count_if(bodies, [](RigidBody* body) { return body->state().awake(); });
  int substeps = Physics::settings().substeps;
  if (simulation.HasPile()) {
    // A stack sways by what gravity adds in a substep, which falls with the square of its length.
    const int steadying = static_cast<int>(std::ceil(std::sqrt(Length(Physics::gravity()) * 0.9f)));
    substeps = std::max(substeps, std::min(steadying, kLargeBudget / std::max(awake, 1)));
  }
  for (RigidBody* body : bodies) {
    const int affordable = (body->continuous ? kLargeBudget : kBudget) / std::max(awake, 1);
    if (affordable > substeps) substeps = std::max(substeps, std::min(body->state().SubstepsWanted(), affordable));
  }
  return std::clamp(substeps, 1, kMostSubsteps);
}

void Simulate(const std::shared_ptr<Simulation>& simulation, const std::vector<RigidBody*>& bodies) {
  const int substeps = CountSubsteps(*simulation, bodies);
  const float seconds = Time::kStep / substeps;
  for (Link* link : Roster<Link>::All()) link->Begin(simulation, seconds);
  for (int pass = 0; pass < substeps; ++pass) {
    for (RigidBody* body : bodies) body->state().BeginSubstep(seconds);
    for (Link* link : Roster<Link>::All()) link->BeginSubstep(seconds);
    simulation->Substep(pass, seconds);
    for (Link* link : Roster<Link>::All()) link->EndSubstep(1.f / substeps);
    for (RigidBody* body : bodies) body->state().EndSubstep((pass + 1.f) / substeps);
  }
}

/// Whether it is in the trigger now, or its middle flew through during the step.
bool Trips(Shape& trigger, Shape& shape, Vec3 travel) {
  if (shape.Overlaps(trigger.convex(), trigger.pose())) return true;
  if (Length(travel) <= Smallest(shape.localBounds().size())) return false;
  return trigger.Raycast({shape.bounds().center() - travel, Normalized(travel)}, Length(travel)).has_value();
}

void Step() {
  const std::vector<RigidBody*> bodies = stepping::ShownBodies<RigidBody>();
  if (bodies.empty()) return touches.Report();

  // Bullet has nothing to do until something is dynamic.
  std::shared_ptr<Simulation> simulation;
  if (std::ranges::any_of(bodies, [](RigidBody* body) { return body->state().dynamic(); })) {
    simulation = running.lock();
    if (!simulation) running = simulation = std::shared_ptr<Simulation>(new Simulation(touches));
  }
  const auto members = stepping::Begin<Collider>(bodies, simulation);
  if (simulation) {
    Simulate(simulation, bodies);
  } else {
    for (Link* link : Roster<Link>::All()) link->Begin(nullptr, Time::kStep);
  }
  for (RigidBody* body : bodies) body->state().End(*body->object());
  stepping::FindOverlaps(members, touches, Trips);
  stepping::BreakOverloadedJoints<Link>();
  touches.Report();
}

const Hook kStep(Phase::Physics, Step);
const Hook kReset(Phase::SceneLeft, [] { touches.Clear(); });

}  // namespace
}  // namespace dawdle::solid
