// What the two ways of cutting up a near terrain quad share: the slots of the packets and how a packet is finished
// from the quad's texture words.
#pragma once

#include "overlays/stage-n/terrain-renderer/terrain.h"

namespace stage_n::terrain {

/// Textured, shaded, opaque and blended with the texture, whatever the quad's own packet said.
inline constexpr u32 packet_command = gpu::shaded_quad | gpu::textured;

/// The slots that the packets may take: 6 to 1999.
inline constexpr s32 nearest_packet_slot = 6, past_packet_slots = 2000;

/// The packet's CLUT, command byte and texture page, in that order.
inline void mark_packet(Ptr<QuadPacket> packet, Ptr<TerrainQuadRecord> quad) {
    packet->vertex(0)->palette() = quad->clut();
    packet->command() = packet_command;
    packet->vertex(1)->page() = quad->texture_page();
}

}  // namespace stage_n::terrain
