// The burst actor's spawner, which its behaviour calls as it bursts: four rows of three pieces, fanned out about the
// stage's heading base, the rows at y offsets -400, -200, 0 and 200 from the burst actor, each piece set off from it
// along its own heading.
#include "game/burst_actor.h"

namespace stage_t::burst {
namespace {

using namespace burst_actor;

/// What the two stages' spawners tell apart: the behaviour routine that the pieces run, and the heading of the fan.
struct Fan {
    Address behaviour;
    s32 heading_base;  // piece i's heading is this plus i << 9, then less 31 plus (random & 0x3F)
};

constexpr s32 row_count = 4, pieces_per_row = 3;
constexpr s32 row_0_offset = -400, row_step = 200;  // added to the burst actor's y
constexpr s32 piece_alloc_a1 = 1, piece_alloc_a2 = 4, piece_alloc_a3 = 32;
constexpr s32 spread_mask = 0x3F, spread_bias = 31;

/// Takes the burst actor. A piece for which resident_actor_alloc returns 0 is left out.
Answer spawn_pieces(Fan fan) {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<BurstActor> piece{s0}, burst{s4};
    constexpr Int row{s1}, index{s2}, row_offset{s3}, heading{s5};

    ROUTINE(0x8010B06C, 11) {
        frame.open();
        burst = a0;
        row_offset = row_0_offset;
        row = 0;
        do {
            JOIN(0x8010B098, 1);
            index = 1;
            do {
                JOIN(0x8010B09C, 5);
                CALL(resident_actor_alloc(burst, piece_alloc_a1, piece_alloc_a2, piece_alloc_a3), 0x8010B0B0, 2);
                piece = v0;
                if (piece == 0) goto next_piece;
                BLOCK(0x8010B0B8, 8);
                piece->piece_index() = index;
                piece->behaviour() = Routine{fan.behaviour};
                heading = (u32(index) << 9) + u32(fan.heading_base);
                piece->heading() = heading;
                CALL(resident_rand(), 0x8010B0D8, 7);
                piece->heading() = u32(heading) - spread_bias + u32(v0 & spread_mask);
                CALL(resident_cos(piece->heading()), 0x8010B0F4, 11);
                {
                    const u16 x = u16(burst->x());
                    piece->x() = x + sixteenth(v0);
                }
                {
                    const u16 y = u16(burst->y());
                    piece->y() = y + u32(row_offset);
                }
                CALL(resident_sin(piece->heading()), 0x8010B120, 5);
                {
                    const u16 z = u16(burst->z());
                    piece->z() = z + sixteenth(negated(v0));
                }
            next_piece:
                JOIN(0x8010B134, 4);
                ++index;
            } while (index <= pieces_per_row);
            BLOCK(0x8010B144, 5);
            ++row;
            row_offset += row_step;
        } while (row < row_count);
        BLOCK(0x8010B158, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::burst

BODY(stage_t, func_8010B06C, stage_t::burst::spawn_pieces({0x8010AD64, 0x71A}));
BODY(stage_u, func_8010ABE8, stage_t::burst::spawn_pieces({0x8010A918, 0xF1A}));
