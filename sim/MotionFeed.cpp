/*
 * Counts each motion report before asking for a fault, so the first is number 1, and hands those
 * not dropped to the readers' queues.
 */
#include "sim/MotionFeed.h"

#include "sim/FaultInjection.h"
#include "sim/HidNodes.h"

void MotionFeed::Queue(const std::vector<uint8_t>& report) {
    ++m_counts.sent;
    if (m_faults.DropsMotionReport(m_counts.sent)) {
        ++m_counts.lost;
        return;
    }
    m_counts.overflowed += m_nodes.QueueMotion(report);
}

uint32_t MotionFeed::RateHz(const ConfigImage& memory) {
    MouseSettings settings;
    DecodeConfigImage(memory, settings);
    return PollingRateHz(settings);
}
