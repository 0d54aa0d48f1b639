// Timed emitters: on fixed frames of their own timelines they spawn records and fill the records' spawn_params from
// entries of spawn_param_table.
#include "game/compare_tree.h"
#include "overlays/stage-a/particle-bursts/burst.h"

namespace particle_bursts {
namespace {

/// Entries of spawn_param_table.
enum Entry { entry_0 = 0, entry_1 = 1, entry_2 = 2, entry_3 = 3, entry_4 = 4, entry_6 = 6 };

// Spawn height of timeline_600 and of the single spawn of timeline_210. timeline_60 has its own,
// 150 more.
constexpr int constant_y = -8712;
// ref_position_k is the particle count of the spawns around ref_position. random_mask keeps the
// low nine bits, so a masked random number runs from 0 to 511 and is not centred on 0.
constexpr int ref_position_k = 15, random_mask = 511;

// Shared by timeline_600 and timeline_60, which keep one point and one table copy. The copy at 24
// takes 10 * 18 = 180 bytes and ends at 204, which still fits below 208.
constexpr Frame small_frame{224, 208, s0, s1, s2, ra};
constexpr Int state{v1}, random{v0};

// Where a spawn keeps its point and its copy of the table. The long timelines have two further sets.
constexpr LocalRecord<ShortVector> point{16}, point_24{24};
// Each copy is 180 bytes long, so they span 24 to 204, 32 to 212 and 208 to 388. They overlap one
// another, and point_24 lies inside the first. That works because each spawn copies the table
// afresh and point_24 is paired only with the copies at 32 and 208. Those two need the 408-byte
// frames; small_frame has no room for them.
constexpr LocalArray<SpawnParamEntry> table_copy_24{24}, table_copy_32{32}, table_copy_208{208};

// Writes the point at 16, so the spawn that follows has to be given `point` and not point_24.
void place_at_parent_x_z(Ptr<Actor> parent, s32 y) {
    point->y() = y;
    point->x() = parent->x();
    point->z() = parent->z();
}

// Added after the random part, so x and z are the low ends of a range 512 wide, while y is an
// exact distance.
struct Offset {
    s32 x, y, z;
};

/// Picks point_24 around ref_position: its y plus offset.y, its x and z each plus (a random number & 511) plus offset.x
/// and offset.z. Blocks 7, 10; last at 0x1C.
Answer place_around_ref_position(Offset offset) {
    SECTION(0) {
        point_24->y() = ref_position->y() + offset.y;
        CALL(resident_rand(), 0x00, 7);
        // `random` is v0, the result of the call just made, so it has to be used up before the
        // second call replaces it. A random number of 4660 leaves 52 after the mask; with an
        // offset of -256 the point lies 204 below the reference x.
        point_24->x() = ref_position->x() + (random & random_mask) + offset.x;
        CALL(resident_rand(), 0x1C, 10);
        point_24->z() = ref_position->z() + (random & random_mask) + offset.z;
        return done();
    }
}

/// Two spawns at the x and z of the record at the parent's word +0xD0, at a fixed y; ends at frame 600.
Answer timeline_600() {
    // words_C0 counts in words of four bytes from +0xC0, so index 4 is 0xC0 + 4 * 4 = 0xD0.
    constexpr int spawn_frame_30 = 30, spawn_frame_219 = 219, last_frame = 600, index_of_word_D0 = 4;
    constexpr Ref<TimedRecord> self{s0};
    constexpr Ref<Actor> parent{s2};
    // Kept in a saved register because the count is compared with last_frame after the calls of
    // the spawn step, which may change v1.
    constexpr Int frame_count{s1};

    STORES(0x80119C88, 0x80119C90, 0x80119C98, 0x80119C9C, 0x80119CE0, 0x80119CEC, 0x80119CF4, 0x80119CFC, 0x80119D00,
           0x80119D04, 0x80119D14, 0x80119D44, 0x80119D48, 0x80119D60, 0x80119DA4, 0x80119DA8, 0x80119DAC, 0x80119DB0,
           0x80119DB4, 0x80119DB8, 0x80119DBC, 0x80119DC0, 0x80119DEC, 0x80119DF0, 0x80119DF4, 0x80119DF8, 0x80119E14,
           0x80119E1C, 0x80119E28, 0x80119E34, 0x80119E40, 0x80119E4C, 0x80119E58, 0x80119E64, 0x80119E70, 0x80119E7C,
           0x80119E88, 0x80119E8C, 0x80119EA0);
    ROUTINE(0x80119C84, 11) {
        small_frame.open();
        self = a0, s1 = 1;
        state = self->main_state();
        parent = self->parent();
        RUN(0x80119CB0, 0x80119CD4, section::pass_merged_tree_of_four(state));
        // Set-up shares its case with running, so the run that sets the record up also plays its
        // first frame. The counter is cleared to 0 and then stepped, which makes frame 30 the 30th
        // run.
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x80119CDC, 2);
                // The last block is 6 instructions long here instead of 4, as it also covers the
                // store to half_4C: 0x80119CF0 + 6 * 4 = 0x80119D08, the address of the JOIN
                // below.
                RUN(0x80119CE4, 0x80119CF0, set_up_random_halves(self, 6));
                self->half_4C() = 5;
                clear_counter(self);
            }
            JOIN(0x80119D08, 9);
            frame_count = ++self->frame_counter();
            // The counter goes up by one a run, so each of the two equality tests holds for a
            // single run.
            IF (frame_count == spawn_frame_30, OR(0x80119D2C, 2, frame_count == spawn_frame_219)) {
                BLOCK(0x80119D34, 12);
                point->y() = constant_y;
                // The word at +0xD0 is followed on the spawn frames only. It has to point at a
                // record by frame 30, not yet at set-up.
                point->x() = parent->words_C0(index_of_word_D0)->x();
                point->z() = parent->words_C0(index_of_word_D0)->z();
                RUN(0x80119D64, 0x80119E20, spawn_step(word(point), entry_1, 16, table_copy_24));
                JOIN(0x80119E90, 1);
            }
            JOIN(0x80119E94, 2);
            if (frame_count >= last_frame) {
                BLOCK(0x80119E9C, 2);
                // The state was read at the top of the run, so the new one takes effect on the
                // next run, which goes to the case below and calls resident_8007A624.
                self->main_state() = EmitterState::finished_2;
            }
        }
        WHEN(EmitterState::finished_2, Life::finished) {
            BLOCK(0x80119EA4, 2);
            CALL(resident_8007A624(self), 0x80119EAC);
        }
        BLOCK(0x80119EAC, 6);
        return small_frame.ret();
    }
}

/// Two spawns at its parent's x and z, at a fixed y; ends at frame 60.
Answer timeline_60() {
    constexpr int spawn_frame_8 = 8, spawn_frame_50 = 50, last_frame = 60, spawn_y = -8562;
    constexpr Ref<TimedRecord> self{s0};
    constexpr Ref<Actor> parent{s1};
    // The same register as `state`, whose value is gone once the counter is loaded. That does no
    // harm, as the case has been chosen by then, and nothing reads the count after the spawn.
    constexpr Int frame_count{v1};

    STORES(0x80119EC8, 0x80119ED0, 0x80119ED8, 0x80119EDC, 0x80119F20, 0x80119F2C, 0x80119F34, 0x80119F38, 0x80119F3C,
           0x80119F4C, 0x80119F6C, 0x80119F90, 0x80119F94, 0x80119FA4, 0x80119FE8, 0x80119FEC, 0x80119FF0, 0x80119FF4,
           0x80119FF8, 0x80119FFC, 0x8011A000, 0x8011A004, 0x8011A030, 0x8011A034, 0x8011A038, 0x8011A03C, 0x8011A058,
           0x8011A060, 0x8011A06C, 0x8011A078, 0x8011A084, 0x8011A090, 0x8011A09C, 0x8011A0A8, 0x8011A0B4, 0x8011A0C0,
           0x8011A0CC, 0x8011A0D4);
    ROUTINE(0x80119EC4, 11) {
        small_frame.open();
        self = a0, s2 = 1;
        state = self->main_state();
        parent = self->parent();
        RUN(0x80119EF0, 0x80119F14, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x80119F1C, 2);
                RUN(0x80119F24, 0x80119F30, set_up_random_halves(self));
                clear_counter(self);
            }
            JOIN(0x80119F40, 9);
            frame_count = ++self->frame_counter();
            // Tested before the spawn frames, and the goto skips them. A spawn frame of 60 or more
            // would therefore never be reached unless last_frame is raised too.
            if (frame_count >= last_frame) {
                BLOCK(0x80119F64, 3);
                self->main_state() = EmitterState::finished_2;
                goto finish;
            }
            IF (AT(0x80119F70, 2, frame_count == spawn_frame_8), OR(0x80119F78, 2, frame_count == spawn_frame_50)) {
                BLOCK(0x80119F80, 10);
                place_at_parent_x_z(parent, spawn_y);
                // One instruction more than the usual 28 in the last block: 0x8011A064 + 29 * 4 =
                // 0x8011A0D8, where the next case begins.
                RUN(0x80119FA8, 0x8011A064, spawn_step(word(point), entry_4, 12, table_copy_24, 29));
            }
        }
        WHEN(EmitterState::finished_2, Life::finished) {
            BLOCK(0x8011A0D8, 2);
            CALL(resident_8007A624(self), 0x8011A0E0);
        }
    finish:
        BLOCK(0x8011A0E0, 6);
        return small_frame.ret();
    }
}

/// A beat, one spawn at its parent's x and z, spawns every 8 frames at it and every 2 frames offset from it, and spawns
/// around ref_position; ends at frame 210.
namespace timeline_210_steps {

// The single spawn comes before the windows open. The windows overlap, so one frame can hold a
// beat and several spawns.
constexpr int single_spawn_frame = 22, every_8_and_2_from = 34, every_8_and_2_to = 158, beats_from = 48, beats_to = 153;
constexpr int ref_spawns_from = 156, ref_spawns_to = 200, last_frame = 210;
// The beats after frame 48 fall on 62, 76, 90 and so on up to 146; the next, 160, is past
// beats_to. As 14 is no power of two, the test needs a real modulo where the spawns get by with a
// mask.
constexpr int beat_interval = 14, beat_a0 = 51;

// The steps below take no arguments: they read these registers, which timeline_210 loads before it
// calls play_frame. All three are saved registers because they must outlast the calls inside each
// spawn.
constexpr Ref<TimedRecord> self{s2};
constexpr Ref<Actor> parent{s0};
constexpr Int frame_count{s1};

Answer every_8_and_every_2_spawns() {
    constexpr int y_offset = 400, z_offset = 100;

    SECTION(0x8011A34C) {
        BLOCK(0x8011A34C, 2);
        // Counting from the window's start puts the first match on frame 34 itself, although 34 is
        // no multiple of 8. Later matches are 42, 50 and so on up to 154.
        if (((frame_count - every_8_and_2_from) & 7) == 0) {
            BLOCK(0x8011A354, 10);
            copy_position(point_24, parent);
            RUN(0x8011A37C, 0x8011A438, spawn_step(word(point_24), entry_0, 4, table_copy_208));
            JOIN(0x8011A4A8, 1);
        }
        JOIN(0x8011A4AC, 3);
        // A multiple of 8 is also even, so a frame that passed the test above makes this spawn as
        // well. point_24 is written anew for it, which is why the spawn above must be finished
        // first.
        if (((frame_count - every_8_and_2_from) & 1) == 0) {
            BLOCK(0x8011A4B8, 12);
            point_24->x() = parent->x();
            point_24->y() = parent->y() - y_offset;
            point_24->z() = parent->z() - z_offset;
            RUN(0x8011A4E8, 0x8011A5A4, spawn_step(word(point_24), entry_2, 4, table_copy_32));
            JOIN(0x8011A614, 1);
        }
        return done();
    }
}

Answer play_frame() {
    SECTION(0x8011A174) {
        JOIN(0x8011A174, 10);
        frame_count = ++self->frame_counter();
        IF (is_between(frame_count, beats_from, beats_to),
            AND(0x8011A19C, 12, modulo_by<beat_interval>(frame_count - beats_from) == 0)) {
            BLOCK(0x8011A1CC, 4);
            CALL(resident_80074590(beat_a0, -7, 15), 0x8011A1DC, 1);
        }
        JOIN(0x8011A1E0, 2);
        if (frame_count == single_spawn_frame) {
            BLOCK(0x8011A1E8, 10);
            place_at_parent_x_z(parent, constant_y);
            RUN(0x8011A210, 0x8011A2CC, spawn_step(word(point), entry_1, 64, table_copy_24));
            JOIN(0x8011A33C, 1);
        }
        JOIN(0x8011A340, 3);
        if (is_between(frame_count, every_8_and_2_from, every_8_and_2_to))
            RUN(0x8011A34C, 0x8011A614, every_8_and_every_2_spawns());
        JOIN(0x8011A618, 3);
        // The mask of 15 gives one spawn in 16 frames: after 156 come 172 and 188, while 204 is
        // already past ref_spawns_to.
        IF (is_between(frame_count, ref_spawns_from, ref_spawns_to),
            AND(0x8011A624, 2, ((frame_count - ref_spawns_from) & 15) == 0)) {
            BLOCK(0x8011A62C, 6);
            // With the random 0 to 511 added, x falls from 256 below to 255 above the reference
            // and z from 512 to 1023 above it, while y is always 800 less.
            RUN(0x8011A644, 0x8011A660, place_around_ref_position({-256, -800, 512}));
            RUN(0x8011A688, 0x8011A744, spawn_step(word(point_24), entry_0, ref_position_k, table_copy_32));
            JOIN(0x8011A7B4, 1);
        }
        JOIN(0x8011A7B8, 2);
        if (frame_count >= last_frame) {
            BLOCK(0x8011A7C0, 2);
            self->main_state() = EmitterState::finished_2;
        }
        return done();
    }
}

Answer timeline_210() {
    // Large enough for the table copy at 208, which ends at 388, below 392.
    constexpr Frame frame{408, 392, s0, s1, s2, ra};

    STORES(0x8011A0FC, 0x8011A104, 0x8011A10C, 0x8011A110, 0x8011A154, 0x8011A160, 0x8011A168, 0x8011A16C, 0x8011A170,
           0x8011A180, 0x8011A1F8, 0x8011A1FC, 0x8011A20C, 0x8011A250, 0x8011A254, 0x8011A258, 0x8011A25C, 0x8011A260,
           0x8011A264, 0x8011A268, 0x8011A26C, 0x8011A298, 0x8011A29C, 0x8011A2A0, 0x8011A2A4, 0x8011A2C0, 0x8011A2C8,
           0x8011A2D4, 0x8011A2E0, 0x8011A2EC, 0x8011A2F8, 0x8011A304, 0x8011A310, 0x8011A31C, 0x8011A328, 0x8011A334,
           0x8011A338, 0x8011A35C, 0x8011A368, 0x8011A378, 0x8011A3BC, 0x8011A3C0, 0x8011A3C4, 0x8011A3C8, 0x8011A3CC,
           0x8011A3D0, 0x8011A3D4, 0x8011A3D8, 0x8011A404, 0x8011A408, 0x8011A40C, 0x8011A410, 0x8011A42C, 0x8011A434,
           0x8011A440, 0x8011A44C, 0x8011A458, 0x8011A464, 0x8011A470, 0x8011A47C, 0x8011A488, 0x8011A494, 0x8011A4A0,
           0x8011A4A4, 0x8011A4C0, 0x8011A4D0, 0x8011A4E4, 0x8011A528, 0x8011A52C, 0x8011A530, 0x8011A534, 0x8011A538,
           0x8011A53C, 0x8011A540, 0x8011A544, 0x8011A570, 0x8011A574, 0x8011A578, 0x8011A57C, 0x8011A598, 0x8011A5A0,
           0x8011A5AC, 0x8011A5B8, 0x8011A5C4, 0x8011A5D0, 0x8011A5DC, 0x8011A5E8, 0x8011A5F4, 0x8011A600, 0x8011A60C,
           0x8011A610, 0x8011A640, 0x8011A65C, 0x8011A684, 0x8011A6C8, 0x8011A6CC, 0x8011A6D0, 0x8011A6D4, 0x8011A6D8,
           0x8011A6DC, 0x8011A6E0, 0x8011A6E4, 0x8011A710, 0x8011A714, 0x8011A718, 0x8011A71C, 0x8011A738, 0x8011A740,
           0x8011A74C, 0x8011A758, 0x8011A764, 0x8011A770, 0x8011A77C, 0x8011A788, 0x8011A794, 0x8011A7A0, 0x8011A7AC,
           0x8011A7B0, 0x8011A7C4);
    ROUTINE(0x8011A0F8, 11) {
        frame.open();
        self = a0, s1 = 1;
        state = self->main_state();
        parent = self->parent();
        RUN(0x8011A124, 0x8011A148, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011A150, 2);
                RUN(0x8011A158, 0x8011A164, set_up_random_halves(self));
                clear_counter(self);
            }
            RUN(0x8011A174, 0x8011A7C0, play_frame());
        }
        WHEN(EmitterState::finished_2, Life::finished) {
            BLOCK(0x8011A7C8, 2);
            CALL(resident_8007A624(self), 0x8011A7D0);
        }
        BLOCK(0x8011A7D0, 6);
        return frame.ret();
    }
}

}  // namespace timeline_210_steps

/// Spawns 1 and 2 at fixed points, a further record that it creates, keeps in +0x10 and later sets to state 2, and
/// spawns 3 around ref_position; ends at frame 430.
namespace timeline_430_steps {

// The pointer is null from set-up until frame 194 and is read from frame 359 on.
struct TimedEmitter : TimedRecord {
    FIELD(Ptr<EffectActor>, kept_record, 0x10)
};

// keep_frame has a second use: the spacing of the second kind of spawn is counted from it, so
// moving it also shifts those spawns.
constexpr int spawn_frame_189 = 189, spawn_frame_204 = 204, keep_frame = 194, kept_record_state_2_from = 359;
constexpr int spawn_2_from = 228, spawn_2_to = 360, spawn_3_from = 365, last_frame = 430;
constexpr int kept_record_a0 = 2312, kept_record_a1 = -20, spawn_2_x = 12104, spawn_2_y = -9696, spawn_2_z = 8500;
// This is the address right behind spawn_param_table: 0x80109AA4 + 180 = 0x80109B58.
constexpr Address spawn_1_point = 0x80109B58;

constexpr Ref<TimedEmitter> self{s1};
constexpr Int frame_count{s0};

Call create_kept_record() { return resident_800310F4(kept_record_a0, kept_record_a1); }

// The return before frame 359 leaves this step only; play_frame goes on to its other spawns.
Answer tend_kept_record() {
    constexpr Ref<EffectActor> kept_record{v1};

    SECTION(0x8011A9F0) {
        JOIN(0x8011A9F0, 2);
        if (frame_count == keep_frame) {
            BLOCK(0x8011A9F8, 3);
            CALL(create_kept_record(), 0x8011AA04, 2);
            // Stored untested. If the call gives 0, the field stays null and the test further down
            // skips the record.
            self->kept_record() = v0;
        }
        JOIN(0x8011AA0C, 2);
        // The last spawn of the second kind falls on frame 358, so the kept record is first put in
        // state 2 on the run right after it. The write is then made on runs 359 to 430.
        if (frame_count < kept_record_state_2_from) return done();
        BLOCK(0x8011AA14, 4);
        // Nothing clears +0x10 after count 194, so this writes through it again on every later run.
        kept_record = self->kept_record();
        if (kept_record) {
            BLOCK(0x8011AA24, 1);
            kept_record->main_state() = Life::state_2;
        }
        JOIN(0x8011AA28, 1);
        return done();
    }
}

Answer play_frame() {
    SECTION(0x8011A85C) {
        JOIN(0x8011A85C, 9);
        frame_count = ++self->frame_counter();
        IF (frame_count == spawn_frame_189, OR(0x8011A880, 2, frame_count == spawn_frame_204)) {
            BLOCK(0x8011A888, 14);
            copy_unaligned(word(point), spawn_1_point, ShortVector::size);
            RUN(0x8011A8C0, 0x8011A97C, spawn_step(word(point), entry_3, 64, table_copy_24));
            JOIN(0x8011A9EC, 1);
        }
        RUN(0x8011A9F0, 0x8011AA28, tend_kept_record());
        JOIN(0x8011AA2C, 3);
        // The count runs from frame 194, not from the window's start. Frame 228 gives 34, which is
        // no multiple of 4, so the first spawn is on 230. The last is on 358, which makes 33 in
        // all.
        IF (is_between(frame_count, spawn_2_from, spawn_2_to),
            AND(0x8011AA38, 3, ((frame_count - keep_frame) & 3) == 0)) {
            BLOCK(0x8011AA44, 10);
            set_point(point_24, spawn_2_x, spawn_2_y, spawn_2_z);
            RUN(0x8011AA6C, 0x8011AB28, spawn_step(word(point_24), entry_6, 6, table_copy_208));
            JOIN(0x8011AB98, 1);
        }
        JOIN(0x8011AB9C, 2);
        // No upper bound is needed, since the emitter ends at 430. The spawns fall on 365, 373 and
        // so on up to 429, nine in all.
        IF (frame_count >= spawn_3_from, AND(0x8011ABA4, 3, ((frame_count - spawn_3_from) & 7) == 0)) {
            BLOCK(0x8011ABB0, 5);
            // Not centred like the x of timeline_210: x and z each run from 384 below the
            // reference to 127 above it, and y is 1200 less.
            RUN(0x8011ABC4, 0x8011ABE0, place_around_ref_position({-384, -1200, -384}));
            RUN(0x8011AC08, 0x8011ACC4, spawn_step(word(point_24), entry_0, ref_position_k, table_copy_32));
        }
        JOIN(0x8011AD34, 5);
        if (self->frame_counter() >= last_frame) {
            BLOCK(0x8011AD48, 2);
            // Ends through Life::end and not through finished_2 as the other emitters do, so the
            // closing case of timeline_430 lists Life's own values.
            self->main_state() = Life::end;
        }
        return done();
    }
}

Answer timeline_430() {
    constexpr Frame frame{408, 392, s1, ra, s0};

    ROUTINE(0x8011A7E8, 9) {
        frame.open();
        self = a0, s0 = 1;
        state = self->main_state();
        // These four lines follow the comparisons block by block, while the case itself is chosen
        // by SELECT. A change to the states has to be made in both places.
        PASS(0x8011A80C, 2, state != Life::running);
        PASS(0x8011A814, 2, state < Life::running);
        PASS(0x8011A81C, 2, state < Life::set_up);
        PASS(0x8011A824, 2, state > Life::running);
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011A834, 3);
                self->kept_record() = nullptr;
                RUN(0x8011A840, 0x8011A84C, set_up_random_halves(Ref<TimedRecord>{self}));
                clear_counter(self);
            }
            RUN(0x8011A85C, 0x8011AD48, play_frame());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8011A82C, 2);
            BLOCK(0x8011AD50, 2);
            CALL(resident_8007A624(self), 0x8011AD58);
        }
        BLOCK(0x8011AD58, 5);
        return frame.ret();
    }
}

}  // namespace timeline_430_steps

}  // namespace
}  // namespace particle_bursts

// The number in each name is the address that the routine's ROUTINE line opens with.
BODY(stage_a, func_80119C84, particle_bursts::timeline_600());
BODY(stage_a, func_80119EC4, particle_bursts::timeline_60());
BODY(stage_a, func_8011A0F8, particle_bursts::timeline_210_steps::timeline_210());
BODY(stage_a, func_8011A7E8, particle_bursts::timeline_430_steps::timeline_430());
