/*
 * A mutex wrapper and a scope guard that enters it on construction and leaves it on destruction,
 * so an early return or an exception releases it too.
 */
#pragma once

#include <mutex>

// The lock held around each whole command exchange: request, wait and reply.
class CMyCriticalSection {
public:
    CMyCriticalSection() = default;
    virtual ~CMyCriticalSection() = default;
    CMyCriticalSection(const CMyCriticalSection&) = delete;
    CMyCriticalSection& operator=(const CMyCriticalSection&) = delete;

    // Not recursive: a thread that already holds the lock must not enter again.
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    bool TryEnter() { return m_mutex.try_lock(); }

private:
    std::mutex m_mutex;
};

class CCriticalSectionAutoLock {
public:
    explicit CCriticalSectionAutoLock(CMyCriticalSection* section) : m_section(section) { m_section->Enter(); }
    virtual ~CCriticalSectionAutoLock() { m_section->Leave(); }
    CCriticalSectionAutoLock(const CCriticalSectionAutoLock&) = delete;
    CCriticalSectionAutoLock& operator=(const CCriticalSectionAutoLock&) = delete;

private:
    // Not owned; must be non-null and outlive the guard.
    CMyCriticalSection* m_section;
};

extern CMyCriticalSection g_deviceLock;
