// Two spawners that make records at set frames and place them: one follows a schedule of pieces over a stretch of
// frames, the other sends out two bursts from its own place while its level rises.
#include "game/effects.h"

namespace {

// Two state machines request records from resident_800310F4 and set them up through place_made.
// The scheduled one counts calls in a word, turns the count into a piece number and takes the
// place from piece_layout_table; the burst one counts each phase in a byte and uses its own
// position and angles. A request that answers 0 is dropped, not repeated, because the counts move
// on regardless. Each machine stores its closing state in one call and passes itself to
// resident_8007A624 in the next.
constexpr s32 made_draw_bias = -300, resident_800310F4_a1 = -30;

/// A made record starts at `position` with the three angles of `rotation`, and gets bit 7 of its +0x28.
void place_made(Ptr<EffectActor> made, Ptr<ShortVector> position, Ptr<ShortVector> rotation) {
    // Writes straight through `made`, so a caller must first check that the request did not answer
    // 0.
    made->draw_bias() = made_draw_bias;
    made->x() = position->x();
    made->y() = position->y();
    made->z() = position->z();
    made->rotation()->x() = rotation->x();
    made->rotation()->y() = rotation->y();
    made->rotation()->z() = rotation->z();
    actor_presets::raise_byte_28_top_bit(Ptr<Actor>{made.address});
}

constexpr Int main_state{v1};
// This is the register in which a call answers, so `made` holds the request's answer without a
// copy and must be used before another call replaces it.
constexpr Ref<EffectActor> made{v0};

// ---- the scheduled spawner ----

namespace scheduled {

struct ScheduledSpawner : EffectActor {
    FIELD(u8, byte_05, 0x05)   // set at the start, not read
    FIELD(u8, byte_06, 0x06)   // cleared at the start, not read
    FIELD(u32, word_50, 0x50)  // cleared at the start, not read
    FIELD(u32, frame_count, 0x54)
};

/// An entry of piece_layout_table: a position triple and a rotation triple.
struct PieceLayout : Record {
    // Entries lie 16 bytes apart, so piece 8, the highest chosen below, starts at 0x80140298 + 128
    // = 0x80140318.
    static constexpr u32 size = 16;
    NESTED(ShortVector, position, 0)
    NESTED(ShortVector, rotation, 8)
};

constexpr Table<u32> piece_schedule_table{0x8010A1D0};  // the address of a case block for each counter value from 440
constexpr Array<PieceLayout> piece_layout_table{0x80140298};
// The schedule covers counts 440 to 492, as 440 + 53 = 493. Counts 493 to 503 pass with nothing
// made, and 504 ends the object.
constexpr u32 first_scheduled = 440, scheduled_frames = 53, last_frame = 504;
constexpr s32 byte_05_start = 60, id_1552 = 1552, no_piece = -1;

constexpr Ref<ScheduledSpawner> self{a0};
// `count`, `layout` and main_state share v1, so each is lost when the next is set: the count must
// have served as table index before the layout is loaded.
constexpr Int count{v1}, piece{s0};
constexpr Ref<PieceLayout> layout{v1};

Answer scheduled_spawner() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80138758, 7) {
        frame.open();
        main_state = self->main_state();
        PASS(0x80138774, 2, main_state != Life::running);
        PASS(0x8013877C, 4, main_state == Life::set_up);
        PASS(0x8013878C, 2, false);
        PASS(0x80138794, 2, main_state >= Life::state_2);
        PASS(0x8013879C, 5, main_state == Life::state_2 || main_state == Life::state_3);
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801387B0, 6);
            self->main_state() = Life::running;
            self->byte_05() = byte_05_start;
            self->word_50() = 0;
            // Set-up runs on into the counting below, so the first call already leaves the count
            // at 1.
            self->frame_count() = 0;
            self->byte_06() = 0;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::state_2, Life::state_3) goto hand_over;
        else goto done;

        JOIN(0x801387C8, 3);
        count = self->frame_count() + 1;
        self->frame_count() = count;
        if (u32(count) < first_scheduled) goto done;
        BLOCK(0x801387D4, 2);
        if (u32(count) >= last_frame) {
            BLOCK(0x801387DC, 1);
            // The rest of this call makes nothing, since 504 - 440 = 64 is past the schedule; the
            // hand-over comes with the next call.
            self->main_state() = Life::state_2;
        }
        JOIN(0x801387E0, 6);
        // Set ahead of the range check, so that a count past the schedule reaches the test for a
        // negative piece with -1.
        piece = no_piece;
        if (u32(count - first_scheduled) < scheduled_frames) {
            BLOCK(0x801387F8, 7);
            // The index runs from 0 to 52. With 53 addresses for ten cases, several counts share a
            // case, and a piece can be made more than once.
            JUMP(piece_schedule_table[count - first_scheduled])
            CASE(0x80138814, 2) {
                piece = 0;
            }
            CASE(0x8013881C, 2) {
                piece = 1;
            }
            CASE(0x80138824, 2) {
                piece = 2;
            }
            CASE(0x8013882C, 2) {
                piece = 3;
            }
            CASE(0x80138834, 2) {
                piece = 4;
            }
            CASE(0x8013883C, 2) {
                piece = 5;
            }
            CASE(0x80138844, 2) {
                piece = 6;
            }
            CASE(0x8013884C, 2) {
                piece = 7;
            }
            CASE(0x80138854, 2) {
                piece = 8;
            }
            CASE(0x8013885C, 1) {
                piece = no_piece;
            }
            END_JUMP
        }
        JOIN(0x80138860, 4);
        if (piece < 0) goto done;
        BLOCK(0x80138870, 2);
        // If this answers 0, the piece is lost for this count; the next call looks up the next
        // count.
        CALL(resident_800310F4(id_1552, resident_800310F4_a1), 0x80138878, 3);
        if (word(made) == 0) goto done;
        BLOCK(0x80138884, 26);
        layout = piece_layout_table[piece];
        place_made(made, layout->position(), layout->rotation());
        goto done;

    hand_over:
        BLOCK(0x801388EC, 2);
        CALL(resident_8007A624(self), 0x801388F4);
    done:
        BLOCK(0x801388F4, 4);
        return frame.ret();
    }
}

}  // namespace scheduled

// ---- the burst spawner ----

namespace bursts {

struct BurstSpawner : EffectActor {
    // A byte, unlike the word that the scheduled spawner counts in. It has room enough because the
    // phases end at 20 and at 12.
    FIELD(u8, frame_count, 0x05)
    FIELD(u16, level_half, 0x50)
    FIELD(u32, level_word, 0x50)
    FIELD(u32, word_54, 0x54)
};

// The order matters: the states are passed through upward, and the comparisons on entry use
// greater-than tests.
enum MainState : u8 { setting_up, bursting, counting, ended };

constexpr s32 id_1550 = 1550, id_1553 = 1553, burst_attempts = 8;
// The mask makes 7, 23, 39 and so on match, but the phase ends at 20, so the bursts fall on counts
// 3 and 7 only. Each asks for one record 1550 and eight records 1553, at most 18 over the phase.
constexpr u32 burst_at_3 = 3, burst_at_7_mask = 0xF, burst_at_7 = 7, burst_frames = 20;
constexpr u32 counting_end_count = 12, word_54_step = 682;
constexpr u32 level_bits = 0xFF00, target_level = 0x7800, fixed_bytes = 0x00100010;

constexpr Ref<BurstSpawner> self{s0};
constexpr Int frame_number{v0}, left{s1};

/// Moves the level, bits 8-15 of the level word, half way toward 0x78; a level of 0x80 or more counts as negative.
void raise_level() {
    const u32 level = self->level_half() & level_bits;
    // The signed reading sends a high level upward through the wrap: 0x80 goes to 0xFC and then to
    // 0x3A, the mask dropping the carry.
    const s32 d = target_level - s16(level);
    // From 0 the level goes 0x3C, 0x5A, 0x69, 0x70, 0x74, 0x76, 0x77 and stays there, because the
    // last half step of 0x80 is masked away. From above, as from 0x7F, it does reach 0x78. The
    // whole word is rewritten, so the other bytes take the values in fixed_bytes.
    self->level_word() = ((level + (d >> 1)) & level_bits) | fixed_bytes;
}

/// Counts the phase's frames, and answers the count.
u32 count_frame() {
    // The register keeps the sum before it is cut to a byte, which is why the callers mask it with
    // 0xFF.
    frame_number = self->frame_count() + 1;
    self->frame_count() = frame_number;
    return u32(frame_number);
}

Call make_record(s32 id) { return resident_800310F4(id, resident_800310F4_a1); }
void place_made_here() { place_made(made, self->short_position(), self->rotation()); }

Answer burst_spawner() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138904, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        PASS(0x8013892C, 2, main_state != bursting);
        PASS(0x80138934, 4, main_state == setting_up);
        PASS(0x80138944, 3, main_state >= counting);
        PASS(0x80138950, 2, main_state >= ended);
        PASS(0x80138958, 2, main_state > ended);
        SELECT(main_state)
        WHEN(setting_up) {
            BLOCK(0x80138960, 3);
            self->main_state() = bursting;
            // Bursting follows within the same call, so the first burst comes on the third call.
            // The level is not reset here and moves on from the value it already has.
            self->frame_count() = 0;
            self->word_54() = 0;
        }
        WHEN(bursting) {
        }
        WHEN(counting) goto count_on;
        WHEN(ended) goto hand_over;
        else goto done;

        JOIN(0x8013896C, 21);
        self->frame_flag() = 1;
        raise_level();
        if ((count_frame() & 0xFF) != burst_at_3) {
            BLOCK(0x801389C0, 4);
            if ((frame_number & burst_at_7_mask) != burst_at_7) {
                BLOCK(0x80138AC8, 2);
                if ((frame_number & 0xFF) == burst_frames) {
                    BLOCK(0x80138AD0, 3);
                    // The counting phase starts with the next call and needs its own count from 0.
                    self->main_state() = counting;
                    self->frame_count() = 0;
                }
                goto done;
            }
        }
        JOIN(0x801389D0, 3);
        CALL(make_record(id_1550), 0x801389DC, 3);
        if (word(made) != 0) {
            BLOCK(0x801389E8, 21);
            place_made_here();
        }
        JOIN(0x80138A3C, 3);
        // Counts attempts, not successes: a request that answers 0 still uses one up. A failed
        // record 1550 above does not stop these either.
        left = burst_attempts;
        do {
            JOIN(0x80138A48, 2);
            CALL(make_record(id_1553), 0x80138A50, 3);
            if (word(made) != 0) {
                BLOCK(0x80138A5C, 21);
                place_made_here();
            }
            JOIN(0x80138AB0, 4);
        } while (--left != 0);
        BLOCK(0x80138AC0, 2);
        goto done;

    count_on:
        BLOCK(0x80138ADC, 8);
        // Counts 1 to 11 each add a step, so word_54 ends at 11 * 682 = 7502; the twelfth call
        // only changes the state.
        if ((count_frame() & 0xFF) >= counting_end_count) {
            BLOCK(0x80138AFC, 2);
            self->main_state() = ended;
            goto done;
        }
        BLOCK(0x80138B04, 5);
        self->frame_flag() = 1;
        self->word_54() += word_54_step;
        goto done;

    hand_over:
        BLOCK(0x80138B18, 2);
        CALL(resident_8007A624(self), 0x80138B20);
    done:
        BLOCK(0x80138B20, 6);
        return frame.ret();
    }
}

}  // namespace bursts

}  // namespace

BODY(stage_z, func_80138758, scheduled::scheduled_spawner());
BODY(stage_z, func_80138904, bursts::burst_spawner());
