#include "app/EarlyMouseLoad.h"

#include "hotplug/HotplugSource.h"

EarlyMouseLoad::EarlyMouseLoad() : m_hearing(CurrentHotplugSource().Listen()) {
    // The load is written by the thread only, and read only after the join.
    m_thread = std::thread([this] { m_load = FetchFromMouse(1, 0); });
}

EarlyMouseLoad::~EarlyMouseLoad() {
    Wait();
}

std::unique_ptr<HotplugHearing> EarlyMouseLoad::TakeHearing() {
    return std::move(m_hearing);
}

void EarlyMouseLoad::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}

MouseLoad EarlyMouseLoad::Take() {
    Wait();
    return m_load;
}
