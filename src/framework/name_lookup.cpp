#include "framework/name_lookup.h"

#include <netdb.h>

#include <QMetaObject>
#include <QObject>
#include <cstring>
#include <mutex>
#include <thread>

namespace framework {

namespace {

std::vector<DialAddress> resolve(const std::string& host, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    std::vector<DialAddress> addresses;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) {
        return addresses;
    }
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6) continue;
        if (entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
        DialAddress address;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        addresses.push_back(address);
    }
    ::freeaddrinfo(list);
    return addresses;
}

}  // namespace

// The resolving thread outlives an abandoned lookup, so what it reaches is shared, and the
// receiver that carries the answer back is checked and used under the lock.
struct NameLookup::Shared {
    std::mutex mutex;
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
};

NameLookup::NameLookup(const std::string& host, uint16_t port, Done done)
    : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, host, port, done = std::move(done)]() mutable {
        std::vector<DialAddress> addresses = resolve(host, port);
        const std::lock_guard lock(shared->mutex);
        if (!shared->receiver) return;
        // Posted events of a receiver that is deleted first are dropped with it.
        QMetaObject::invokeMethod(
            shared->receiver.get(),
            [done = std::move(done), addresses = std::move(addresses)]() mutable {
                done(std::move(addresses));
            },
            Qt::QueuedConnection);
    }).detach();
}

NameLookup::~NameLookup() {
    std::unique_ptr<QObject> receiver;
    {
        const std::lock_guard lock(shared_->mutex);
        receiver = std::move(shared_->receiver);
    }
}

}  // namespace framework
