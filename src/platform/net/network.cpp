/*
 * Tells whether requests may go out, from a switch kept for the run and the state of the system's
 * network interfaces.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/per_run.h"
#include "platform/net/web.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

PerRun<bool> switchedOn{true};

bool AnyInterfaceIsConnected() {
  ifaddrs* interfaces = nullptr;
  // Not knowing must not lock the user out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Running loopback has both bits set, which differs from IFF_RUNNING alone, so it does not
    // count as a connection.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    connected |= running && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace

bool Network::Reachable() { return enabled() && (Engine::options().headless || AnyInterfaceIsConnected()); }
void Network::SetEnabled(bool enabled) { switchedOn = enabled; }
bool Network::enabled() { return *switchedOn; }

}  // namespace dawdle
