#pragma once
#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {

// An address to dial, port included, in the system's form.
struct DialAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// Resolves a host name off the event loop, since the system's resolver blocks; the addresses
// (none when the name does not resolve) come back once, later, on the event loop.
class NameLookup {
  public:
    using Done = std::function<void(std::vector<DialAddress> addresses)>;

    NameLookup(const std::string& host, uint16_t port, Done done);
    // Abandons a lookup still running: done is never called after.
    ~NameLookup();
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace framework
