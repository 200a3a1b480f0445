/*
 * Holds one read whose presence is the offered state, and signals only when that state flips.
 */
#include "RereadRetry.h"

#include <utility>

void RereadRetry::offer(std::function<void()> read)
{
    const bool was = offered();
    m_read = std::move(read);
    if (was != offered())
        emit offeredChanged();
}

void RereadRetry::withdraw()
{
    if (!offered())
        return;
    m_read = nullptr;
    emit offeredChanged();
}

void RereadRetry::retry()
{
    // Emptied before the call, so a read that fails again can offer itself anew.
    const std::function<void()> read = std::exchange(m_read, nullptr);
    if (!read)
        return;
    emit offeredChanged();
    read();
}
