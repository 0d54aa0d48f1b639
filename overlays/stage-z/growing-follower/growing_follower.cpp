// The follower: it travels with the main actor and grows four parts one after another while the show condition
// holds; otherwise it releases them, newest first, each with a burst of up to six fragment records.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_z_growing_follower {
namespace {

/// Values of the state byte +4.
enum State : u8 { first_run, shown, releasing, ended };
enum ShownSubState : u8 { sub_state_0, sub_state_1, sub_state_2 };
enum ReleasingSubState : u8 { release_step, the_pause };

struct Follower : Actor {
    FIELD(u8, byte_08, 0x08)  // the index of the part just made + 1
    FIELD(u8, byte_09, 0x09)  // the same; one less at every release
    FIELD(s16, pause_counter, 0x40)
    FIELD(s16, run_counter, 0x42)
    FIELD(u8, part_cursor, 0x46)  // 1 + the index of the part being grown or next to be released; 0 when none is left
};

constexpr int part_total = 4;
constexpr u16 value_4096 = 4096, growth_step = 2048;
constexpr Table<u8> part_table{0x8013F238};  // 14 bytes each: halves 0 to 3 go to +0x06 and +0x00 to +0x04
constexpr u32 part_entry_size = 14;
constexpr s32 resident_80051B04_a1 = 18, part_made_a0 = 128;
constexpr int release_a0 = 45, release_a1 = 11, release_a2 = -50;
constexpr int most_fragments = 6, release_pause = 3;
constexpr s16 fragment_half_0C = 2048;

// The show condition: the main actor's z at 6441 or more, object_gate_byte clear, bit 0x02 of its +0x177 set and
// its +0x17E clear of bits 0x640.
constexpr s16 least_shown_z = 6441;
constexpr u8 tested_bit_177 = 0x02;  // of main_actor's flags_177
constexpr u16 bits_640 = 0x640;      // of main_actor's +0x17E

constexpr Routine make_part{0x8012E340};

/// The fragment record that resident_8007B26C hands out, or 0; stage B calls the same record a piece.
using FragmentRecord = Piece;

constexpr Ref<Follower> self{s2};

/// (follower, index): makes part record index, or sets state 3 when resident_8007AAE8 gives 0.
Answer make_part_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Follower> follower{s1};
    constexpr Int index{s0};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x8012E340, 7) {
        frame.open();
        index = a1;
        follower = a0;
        CALL(resident_8007AAE8(), 0x8012E35C, 5);
        follower->part(index) = part;
        if (!part) {
            BLOCK(0x8012E438, 2);
            follower->main_state() = ended;
            goto finish;
        }
        BLOCK(0x8012E370, 42);
        {
            const Address entry = part_table.address + part_entry_size * u32(index);
            part->half_06() = Cell<u16>{entry};
            follower->part(index)->half_00() = Cell<u16>{entry + 2};
            follower->part(index)->half_02() = Cell<u16>{entry + 4};
            follower->part(index)->half_04() = Cell<u16>{entry + 6};
            follower->part(index)->half_08() = 0;
            follower->part(index)->half_0A() = 0;
            follower->part(index)->half_0C() = 0;
            follower->part(index)->half_38() = value_4096;
            follower->part(index)->half_3A() = 0;
            follower->part(index)->half_3C() = value_4096;
        }
        CALL(resident_80051B04(follower->part(index), resident_80051B04_a1, index + 1), 0x8012E418, 6);
        index = index + 1;
        follower->byte_09() = index;
        follower->byte_08() = index;
        CALL(resident_80074590(part_made_a0, 0, 0), 0x8012E430, 2);
        goto finish;
    finish:
        BLOCK(0x8012E440, 5);
        return frame.ret();
    }
}

/// Grows the part's +0x3A under the cursor by a step. True once it reaches 4096.
bool grow_part() {
    const Cell<Ptr<Part>> part = self->part(self->part_cursor() - 1);
    const u16 grown = u16(part->half_3A()) + growth_step;
    part->half_3A() = grown;
    return grown >= value_4096;
}

/// Counts the run: true once the run counter is at least twice the cursor.
bool count_run() {
    const s16 runs = ++self->run_counter();
    return runs >= 2 * self->part_cursor();
}

/// A step along the record's part words.
struct PartLink : Record {
    FIELD(Ptr<Part>, part, 0xC0)
};

// The part being released: its word's place is worked out once, and the word is read afresh for every use.
constexpr Cursor<PartLink> released{s1};
Cell<Ptr<Part>> released_part() { return released->part(); }

Answer growing_follower_behaviour() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> main{s3};
    constexpr Int one{s0}, state{v1}, sub_state{v1}, fragment_count{s4}, fragment_number{s0};
    constexpr Ref<FragmentRecord> fragment_record{v0};
    constexpr Ref<Part> loaded_part{v0};  // the released part's word, until the call answers
    constexpr Int part_was_made{s5};      // the guard's verdict on that word, for the push

    ROUTINE(0x8012E454, 15) {
        frame.open();
        self = a0;
        main = main_actor;
        one = 1;
        state = self->main_state();
        if (state == shown) goto grow;
        RUN(0x8012E490, 0x8012E4B8, section::pass_long_tree_of_three(state));
        SELECT(state)
        WHEN(first_run) {
            BLOCK(0x8012E4C8, 5);
            if (main_actor->z() < least_shown_z) goto not_shown;
            BLOCK(0x8012E4DC, 5);
            if (object_gate_byte != 0) goto not_shown;
            BLOCK(0x8012E4F0, 5);
            if (!(main_actor->flags_177() & tested_bit_177)) goto not_shown;
            BLOCK(0x8012E504, 5);
            if (u16(main_actor->half_17E()) & bits_640) goto not_shown;
            BLOCK(0x8012E520, 6);
            self->main_state() = shown;
            self->byte_0B() = 0;
            self->byte_0D() = 0;
            CALL(make_part(self, 0), 0x8012E538, 7);
            self->part_cursor() = 1;
            self->half_BC() = value_4096;
            self->half_BA() = value_4096;
            self->half_B8() = value_4096;
            self->run_counter() = 0;
            goto finish;
        not_shown:
            BLOCK(0x8012E518, 2);
            self->main_state() = ended;
            goto finish;
        }
        WHEN(releasing) {
            goto release;
        }
        WHEN(ended) {
            BLOCK(0x8012E8E8, 2);
            CALL(resident_8007A624(self), 0x8012E8F0);
        }
        else {
            BLOCK(0x8012E4C0, 2);
        }
        goto finish;

    grow:
        BLOCK(0x8012E554, 4);
        sub_state = self->sub_state_05();
        if (sub_state == sub_state_0) {
            BLOCK(0x8012E574, 23);
            if (grow_part()) {
                BLOCK(0x8012E5D0, 1);
                self->part(self->part_cursor() - 1)->half_3A() = value_4096;
            }
            JOIN(0x8012E5D4, 10);
            if (count_run()) {
                BLOCK(0x8012E5FC, 8);
                self->part(self->part_cursor() - 1)->half_3A() = value_4096;
                CALL(make_part(self, self->part_cursor()), 0x8012E61C, 8);
                if (++self->part_cursor() >= part_total) {
                    BLOCK(0x8012E63C, 2);
                    ++self->sub_state_05();
                }
            }
            goto test_shown;
        }
        BLOCK(0x8012E564, 2);
        if (sub_state == sub_state_1) {
            BLOCK(0x8012E644, 23);
            if (grow_part()) {
                BLOCK(0x8012E6A0, 1);
                self->part(self->part_cursor() - 1)->half_3A() = value_4096;
                ++self->sub_state_05();
            }
            goto test_shown;
        }
        BLOCK(0x8012E56C, 2);
    test_shown:
        BLOCK(0x8012E6A4, 4);
        if (main_actor->z() < least_shown_z) goto show_fails;
        BLOCK(0x8012E6B4, 5);
        if (object_gate_byte != 0) goto show_fails;
        BLOCK(0x8012E6C8, 5);
        if (!(main_actor->flags_177() & tested_bit_177)) goto show_fails;
        BLOCK(0x8012E6DC, 5);
        if (u16(main_actor->half_17E()) & bits_640) goto show_fails;
        BLOCK(0x8012E704, 3);
        goto follow_step;
    show_fails:
        BLOCK(0x8012E6F0, 5);
        self->main_state() = releasing;
        self->sub_state_05() = release_step;
        goto follow_step;

    release:
        BLOCK(0x8012E710, 4);
        sub_state = self->sub_state_05();
        if (sub_state == release_step) goto run_release_step;
        BLOCK(0x8012E720, 2);
        if (sub_state == the_pause) goto pause;
        BLOCK(0x8012E728, 2);
        goto follow_step;

    run_release_step:
        BLOCK(0x8012E730, 3);
        CALL(resident_80074590(release_a0, release_a1, release_a2), 0x8012E73C, 10);
        released = word(self) + 4 * (self->part_cursor() - 1);
        // A part whose record could not be made (resident_8007AAE8 gave 0 in the run in which the show condition
        // failed) has a word of 0. Read through, its +0x40 would come from guest address 0x40, and the 0 pushed on the
        // object stack would reach the stack's readers as a record; so no fragment is made from it and nothing is
        // pushed, and only the counts step on. The guard tests the word as it is loaded for its +0x40 and keeps what
        // it saw in a register of its own, which the push tests, so that a part that was made is pushed with the
        // word's one fresh read after the counts, as the unguarded steps do.
        loaded_part = released_part();
        part_was_made = loaded_part;
        if (!part_was_made) goto push;
        CALL(resident_800270F8(loaded_part->word_40()), 0x8012E764, 2);
        fragment_count = v0;
        if (fragment_count <= 0) goto push;
        BLOCK(0x8012E76C, 2);
        fragment_number = 0;
        do {
            JOIN(0x8012E774, 2);
            CALL(resident_8007B26C(), 0x8012E77C, 3);
            if (fragment_record) {
                BLOCK(0x8012E788, 23);
                fragment_record->byte_01() = 1;
                fragment_record->half_0C() = fragment_half_0C;
                fragment_record->fragment_number() = fragment_number;
                fragment_record->half_1E() = released_part()->half_2C();
                fragment_record->half_22() = released_part()->half_30();
                fragment_record->half_26() = released_part()->half_34();
                a1 = released_part()->word_40();
                CALL(resident_80027058(fragment_record, a1, fragment_number), 0x8012E7E4);
            }
            BLOCK(0x8012E7E4, 4);
            fragment_number = fragment_number + 1;
            if (fragment_number >= fragment_count) break;
            BLOCK(0x8012E7F4, 1);
        } while (fragment_number < most_fragments);
    push:
        BLOCK(0x8012E7F8, 19);
        one = 1;
        if (part_was_made) {  // the guard above: a word of 0 is not pushed
            ++object_stack_count;
            const Address top = object_stack_ptr -= 4;
            at<u32>(top) = released_part();
        }
        --self->part_cursor();
        --self->byte_09();
        if (self->part_cursor() == 0) {
            BLOCK(0x8012E844, 3);
            self->main_state() = ended;
        } else {
            BLOCK(0x8012E850, 5);
            self->pause_counter() = release_pause;
            ++self->sub_state_05();
        }
        goto follow_step;

    pause:
        BLOCK(0x8012E864, 7);
        if (--self->pause_counter() == 0) {
            BLOCK(0x8012E880, 3);
            --self->sub_state_05();
        }
        JOIN(0x8012E88C, 1);
    follow_step:
        JOIN(0x8012E890, 19);
        self->x() = main->x();
        self->y() = main->y();
        self->z() = main->z();
        self->angle_54() = main->angle_54();
        self->heading() = main->heading();
        self->angle_58() = main->angle_58();
        CALL(resident_80051844(self), 0x8012E8DC, 3);
        self->byte_01() = main->byte_01();
    finish:
        BLOCK(0x8012E8F0, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_growing_follower

BODY(stage_z, func_8012E340, stage_z_growing_follower::make_part_body());
BODY(stage_z, func_8012E454, stage_z_growing_follower::growing_follower_behaviour());
