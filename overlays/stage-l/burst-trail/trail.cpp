// The trail: a history of the last 64 positions of the tracked actor, the one that stage_actor_ptr names, with a colour
// and a size for each, which another routine hands to resident_80029664. It lasts while that actor stays in its
// spin-hop state.
#include "game/actor.h"
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-l/routines.h"

namespace stage_l::trail {
namespace {

struct Trail : Record {
    FIELD(u8, tracked_byte_1, 0x01)  // receives the tracked actor's byte +1 every frame
    FIELD(u8, lifecycle, 0x04)
};

/// An entry of the history; the last two bytes only travel with the shift.
struct HistoryEntry : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u32, word_00, 0)
    FIELD(u32, word_04, 4)
};

// Overlay data: entry 0 is the newest.
constexpr s32 entry_count = 64;
constexpr Array<HistoryEntry> history{trail_history};
constexpr Table<u32> colours{trail_colours};  // red in byte 0, green in bytes 1 and 2
constexpr Table<u8> sizes{trail_sizes};
/// The entries at either end keep colour 0.
constexpr s32 first_coloured = 2, last_coloured = 61;
/// Main state 1 with state 6: the tracked actor's spin-hop.
constexpr u16 tracked_state = 0x0601;

constexpr Ref<Trail> self{a0};
constexpr Ref<Actor> tracked{a1};  // the actor that the overlay's actor driver runs, stage_actor_ptr's
constexpr Int lifecycle{v1}, index{a2};

u32 colour_of(s32 i) {
    const u32 red = (5 * i) & 0xFF, green = (125 - 2 * i) & 0xFF;
    return red | green << 8 | green << 16;
}

/// Both words of entry j - 1 into entry j.
void copy_entry_before(s32 j) {
    const u32 word_at_0 = history[j - 1]->word_00();
    const u32 word_at_4 = history[j - 1]->word_04();
    history[j]->word_00() = word_at_0;
    history[j]->word_04() = word_at_4;
}

/// a0: the record. One frame of its life.
Answer run_trail() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int colour{v0};

    ROUTINE(0x80111CA8, 6) {
        frame.open();
        tracked = stage_actor_ptr;
        lifecycle = self->lifecycle();
        if (lifecycle == Life::running) goto run;
        RUN(0x80111CC0, 0x80111CE4, section::pass_merged_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x80111CEC, 5);
        index = 0;
        do {
            JOIN(0x80111D00, 9);
            colour = 0;
            if (u32(s32(index) - first_coloured) > u32(last_coloured - first_coloured)) goto uncoloured;
            BLOCK(0x80111D24, 4);
            colour = colour_of(s32(index));
        uncoloured:
            JOIN(0x80111D34, 10);
            colours[s32(index)] = colour;
            sizes[s32(index)] = ((entry_count - s32(index)) >> 3) + 2;
            index = index + 1;
        } while (s32(index) < entry_count);
        BLOCK(0x80111D5C, 2);
        self->lifecycle() = Life::running;

    run:
        JOIN(0x80111D64, 4);
        index = entry_count - 1;
        do {
            JOIN(0x80111D74, 8);
            copy_entry_before(s32(index));
            index = index - 1;
        } while (s32(index) > 0);
        BLOCK(0x80111D94, 16);
        history[0]->x() = u16(tracked->x());
        history[0]->y() = u16(tracked->y());
        history[0]->z() = u16(tracked->z());
        self->tracked_byte_1() = tracked->byte_01();
        if (tracked->state_pair() == tracked_state) goto leave;
        BLOCK(0x80111DD4, 8);
        self->lifecycle() = Life::state_2;
        goto leave;

    call_8007A624:
        BLOCK(0x80111DF4, 4);
        CALL(resident_8007A624(self), 0x80111E04);

    leave:
        BLOCK(0x80111E04, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::trail

BODY(stage_l, func_80111CA8, stage_l::trail::run_trail());
