// The emitter that plays a timeline of effects and creates six companion records; in its state 1 it emits an effect at
// a random point of a fixed box every 2 to 9 frames until progress byte 0x800BF9E0 reaches 16.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct Emitter : Actor {
    FIELD(u8, frame_counter, 0x05)  // of the timeline
    FIELD(u16, emission_delay, 0x0A)
};

/// An entry fires when the frame count reaches its key; a negative key ends the timeline.
struct EffectTimelineEntry : Record {
    static constexpr u32 size = 12;
    FIELD(s16, key, 0x00)
    FIELD(s16, effect, 0x02)
    FIELD(s16, a2_value, 0x04)  // unless the effect is numbered_effect, bit 0 is the created record's +0x03
    FIELD(s16, x, 0x06)
    FIELD(s16, y, 0x08)
    FIELD(s16, z, 0x0A)
};

enum State { playing_timeline, emitting, ending_2, ending_3, idle = 5 };

constexpr Array<EffectTimelineEntry> effect_timeline_table{0x80146F0C};
constexpr int numbered_effect = 256;  // the created record's +0x03 takes the entry's index
constexpr int timeline_limit = 28, emission_limit = 16;
constexpr int companion_frame = 30, companion_a0 = 262, companion_count = 6;
constexpr s32 companion_a1[companion_count] = {-11, -10, -31, -30, -30, -30};
constexpr int emission_effect = 257, emission_a2 = -20, first_delay = 5;
constexpr s32 box_x = 10033, box_y = -2097, box_z = 6083;  // box_x + (rand & 0x7F); box_y, box_z - (rand & 0x7F)

constexpr Ref<Emitter> self{s2};
constexpr LocalRecord<Position> vector{16};
/// A record that resident_8003116C or resident_800310F4 answers; its +0x03 is all that is written in it here.
struct MadeRecord : Record {
    FIELD(u8, byte_03, 0x03)
};

constexpr Ref<MadeRecord> made{v0};

/// Numbers the companion that resident_800310F4 answered. The game stores the number without a test, so that an answer
/// of 0 would write it into low memory at address 3; that store is left out.
void number_companion(u8 number) {
    if (v0 != 0) made->byte_03() = number;
}

Answer play_timeline() {
    constexpr Cursor<EffectTimelineEntry> entry{s0};
    constexpr Int index{s1};

    SECTION(0x80115934) {
        BLOCK(0x80115934, 5);
        if (progress_800BF9E0 >= timeline_limit) goto companions;
        BLOCK(0x80115948, 4);
        index = 0;
        entry = effect_timeline_table[0];
        if (entry->key() < 0) goto companions;
        BLOCK(0x80115958, 1);
        do {
            JOIN(0x8011595C, 5);
            if (entry->key() == s32(self->frame_counter())) {
                BLOCK(0x80115970, 13);
                vector->x() = entry->x();
                vector->y() = entry->y();
                vector->z() = entry->z();
                a0 = entry->effect();  // the effect before the a2 value
                a2 = entry->a2_value();
                CALL(resident_8003116C(a0, word(vector), a2), 0x801159A4, 3);
                if (v0 != 0) {
                    BLOCK(0x801159B0, 4);
                    if (entry->effect() == numbered_effect) {
                        BLOCK(0x801159C0, 2);
                        made->byte_03() = index;
                    } else {
                        BLOCK(0x801159C8, 5);
                        if (entry->a2_value() & 1) {
                            BLOCK(0x801159DC, 2);
                            made->byte_03() = 1;
                        } else {
                            BLOCK(0x801159E4, 1);
                            made->byte_03() = 0;
                        }
                    }
                }
            }
            JOIN(0x801159E8, 5);
            ++entry;
            index += 1;
        } while (entry->key() >= 0);

    companions:
        BLOCK(0x801159FC, 5);
        a0 = companion_a0;
        if (self->frame_counter() >= companion_frame) {
            BLOCK(0x80115A10, 2);
            CALL(resident_800310F4(companion_a0, companion_a1[0]), 0x80115A18, 5);
            number_companion(1);
            CALL(resident_800310F4(companion_a0, companion_a1[1]), 0x80115A2C, 5);
            number_companion(2);
            CALL(resident_800310F4(companion_a0, companion_a1[2]), 0x80115A40, 5);
            number_companion(3);
            CALL(resident_800310F4(companion_a0, companion_a1[3]), 0x80115A54, 5);
            number_companion(4);
            CALL(resident_800310F4(companion_a0, companion_a1[4]), 0x80115A68, 5);
            number_companion(5);
            CALL(resident_800310F4(companion_a0, companion_a1[5]), 0x80115A7C, 5);
            number_companion(6);
            self->main_state() = idle;
            self->emission_delay() = first_delay;
        }
        JOIN(0x80115A90, 5);
        ++self->frame_counter();
        return done();
    }
}

/// Holds off while byte 0x800BF816 is nonzero or the main actor's byte +0x16B equals the state, 1.
Answer emit() {
    SECTION(0x80115AA4) {
        BLOCK(0x80115AA4, 6);
        if (progress_800BF9E0 >= emission_limit) {
            BLOCK(0x80115ABC, 3);
            self->main_state() = ending_3;
            return done();
        }
        BLOCK(0x80115AC8, 4);
        if (progress_800BF816 != 0) return done();
        BLOCK(0x80115AD8, 4);
        if (main_actor->byte_16B() == emitting) return done();
        BLOCK(0x80115AE8, 7);
        if (--self->emission_delay() != 0) return done();
        BLOCK(0x80115B04, 2);
        CALL(resident_rand(), 0x80115B0C, 4);
        vector->x() = (v0 & 0x7F) + box_x;
        CALL(resident_rand(), 0x80115B1C, 5);
        vector->y() = box_y - (v0 & 0x7F);
        CALL(resident_rand(), 0x80115B30, 8);
        vector->z() = box_z - (v0 & 0x7F);
        CALL(resident_8003116C(emission_effect, word(vector), emission_a2), 0x80115B50, 2);
        CALL(resident_rand(), 0x80115B58, 4);
        self->emission_delay() = (v0 & 7) + 2;
        return done();
    }
}

Answer emitter() {
    constexpr Frame frame{48, 32, s2, ra, s1, s0};
    constexpr Int state{v1};

    STORES(0x801159C4, 0x801159E0, 0x801159E4, 0x80115A28, 0x80115A3C, 0x80115A50, 0x80115A64, 0x80115A78, 0x80115AC4);
    ROUTINE(0x801158E0, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80115908, 0x8011592C, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(playing_timeline) RUN(0x80115934, 0x80115A90, play_timeline());
        WHEN(emitting) RUN(0x80115AA4, 0x80115B58, emit());
        WHEN(ending_2, ending_3) {
            BLOCK(0x80115B68, 2);
            CALL(resident_8007ADD0(self), 0x80115B70);
        }
        BLOCK(0x80115B70, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_801158E0, emitter());
