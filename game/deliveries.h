// The teams' delivery rings: per team 64 entries of {product, x, y}, the product below 0 once
// delivered or free.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kDeliveryRings = 5;
constexpr int32_t kDeliveryEntries = 64;
constexpr size_t kDeliveryBufferSize = 768;
static_assert(kDeliveryBufferSize == kDeliveryEntries * 3 * sizeof(int32_t));

// One ring per team (0 the Council, 1 to 4 the players), allocated at start-up.
extern uint8_t* DeliveryBuffers[kDeliveryRings];

// Cancels the team's pending orders (deliveryHead up to deliveryTail) whose tile lies in the
// rectangle (inclusive): their product becomes -1. How many were cancelled.
int32_t CancelDeliveriesInRect(int32_t team, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
