// A notification list that any thread may add to or remove from without a lock: each change replaces
// the whole immutable list by compare-and-swap, retried until no other change came in between.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace BaseKestrel {

class AdsRemovedList {
public:
    using Handler = std::function<void()>;
    using HandlerId = uint64_t;
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using Handlers = std::vector<Entry>;

    // Holds one handler that does nothing, so that the list is never empty.
    AdsRemovedList();

    HandlerId Add(Handler handler);
    // Whether a handler of that id was there.
    bool Remove(HandlerId id);
    // The list as it is now; later changes do not touch it.
    std::shared_ptr<const Handlers> Snapshot() const { return m_handlers.load(); }

private:
    std::atomic<std::shared_ptr<const Handlers>> m_handlers;
    std::atomic<HandlerId> m_nextId{1};
};

}  // namespace BaseKestrel
