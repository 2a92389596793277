#pragma once

#include "device/MouseSettings.h"

#include <array>
#include <cstdint>
#include <functional>

// How a whole configuration goes to the mouse: up to three write commands, the mouse getting longer to
// take the block on each further try. Everything that writes a configuration does it this way.
inline constexpr std::array<uint16_t, 3> kApplyWriteWaitsMs{300, 350, 400};

enum class WriteOutcome {
    Accepted,
    // Another write was running: nothing was opened, prepared or sent.
    Busy,
    // The configuration interface could not be opened: nothing was prepared or sent.
    NotOpened,
    // The mouse took none of the tries; what it holds is unchanged.
    NotAccepted,
};

// What the one who asks for a write adds to it.
struct WriteSteps {
    // Runs once the mouse is open and gives the record to send, which must outlive the write. "APPLY"
    // stores its pages here: a store may ask the user a question, so this step is never inside aroundWait.
    std::function<const MouseSettings&()> prepare = nullptr;
    // Wraps each step that waits for the mouse: the opening (only when the interface is not open yet) and
    // the write tries. The window puts its wait cursor here; empty runs the steps bare.
    std::function<void(const std::function<void()>& step)> aroundWait = nullptr;
};

// Opens the mouse when needed and writes a configuration with the three tries, one write at a time: a
// write asked for while another runs (a stage chosen during "APPLY") is refused, not queued.
class ConfigWriter {
public:
    ConfigWriter() = default;
    ConfigWriter(const ConfigWriter&) = delete;
    ConfigWriter& operator=(const ConfigWriter&) = delete;

    WriteOutcome Write(const WriteSteps& steps);
    // The same for a record ready before the mouse is opened.
    WriteOutcome Write(const MouseSettings& settings);

    bool Busy() const { return m_busy; }

    // Keeps the writer busy for one scope. A hold taken while the writer is busy holds nothing and leaves
    // the flag to whoever set it.
    class Hold {
    public:
        explicit Hold(ConfigWriter& writer) : m_writer(writer), m_held(!writer.m_busy) { m_writer.m_busy = true; }
        ~Hold() {
            if (m_held)
                m_writer.m_busy = false;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        bool Held() const { return m_held; }

    private:
        ConfigWriter& m_writer;
        bool m_held;
    };

private:
    bool m_busy = false;
};

// The one writer of the process: "APPLY" and the stage write share it, so the two never overlap.
extern ConfigWriter g_configWriter;
