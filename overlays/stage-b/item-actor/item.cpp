// The item actor driver with its kinds' steps, the attached-item step, the finishing step and the spawner.
#include "overlays/stage-b/item-actor/item.h"

#include "game/compare_tree.h"

namespace item_actor {
namespace {

// Creates item records and runs each one through its life. The spawner fills a record and installs
// item_behaviour, which dispatches on the main state: one set-up call, a step by kind while
// active, a finishing state, and the hand-over of an ended record. The attached-item step and the
// finishing step are sections that run in two places, inside the driver and inside a routine of
// their own. Drifting items share drifting_item_flag, which admits one at a time, and
// drifting_item_count, which limits further spawns; the other kinds mark a bit of item_bits when
// they finish.
constexpr Routine item_behaviour{0x8013E910}, refresh_link{0x8013CC28};  // the effect routine of +0x7C
constexpr Routine rise{0x8013E510}, move_placed_item{0x8013E64C}, drift{0x8013E790};

constexpr s32 value_117 = 117, value_109 = 109, value_108 = 108;

constexpr Int sub_state{v1};

// ---- the attached-item step ----

enum AttachedState { attached_0, attached_1, attached_2 };

/// Calls resident_8004BD64 with its parent's word +0xDC and its attachment offset for 60 steps, and then ends.
Answer attached_step(Ref<Item> self) {
    constexpr int word_DC = 7;  // part(7) is the parent's word at +0xDC
    constexpr s32 attached_steps = 60, offset_y = -32;
    constexpr Ref<Actor> parent{a2};

    SECTION(0x8013ED1C) {
        // The sub-state is read once, so raising it in memory does not change the branch taken in
        // this call.
        sub_state = self->sub_state_05();
        parent = self->parent();
        RUN(0x8013ED1C, 0x8013ED3C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(attached_0, attached_1) {
            if (sub_state == attached_0) {
                BLOCK(0x8013ED44, 8);
                self->countdown() = attached_steps;
                self->attachment_offset()->x() = 0;
                self->attachment_offset()->y() = offset_y;
                self->attachment_offset()->z() = 0;
                ++self->sub_state_05();
            }
            JOIN(0x8013ED64, 7);
            // The call that sets 60 also takes the first count, leaving 59. The 60th call reaches
            // 0 and moves on to attached_2, but still makes the resident call below; the 61st call
            // ends the item.
            if (--self->countdown() == 0) {
                BLOCK(0x8013ED80, 4);
                ++self->sub_state_05();
            }
            JOIN(0x8013ED90, 6);
            CALL(resident_8004BD64(self, 1, parent->part(word_DC), 0, self->attachment_offset()), 0x8013EDA8, 2);
        }
        WHEN(attached_2) {
            BLOCK(0x8013EDB0, 2);
            CALL(resident_8004D4C4(value_117, 1), 0x8013EDB8, 2);
            CALL(resident_80040B48(value_109), 0x8013EDC0, 2);
            self->main_state() = Life::ended;
        }
        return done();
    }
}

// Gives attached_step a frame of its own, with the record in s0. kind_step runs the same section
// inside the driver's frame instead.
Answer attach_routine() {
    constexpr Frame frame{0x20, 0x18, s0, ra};
    constexpr Ref<Item> self{s0};

    ROUTINE(0x8013ECF8, 9) {
        frame.open();
        self = a0;
        RUN(0x8013ED1C, 0x8013EDC0, attached_step(self));
        JOIN(0x8013EDC8, 4);
        return frame.ret();
    }
}

// ---- the finishing step ----

/// main_actor +0x16E, which the caller reads before the section.
constexpr Int half_16E{v0};

/// Waits while main_actor +0x16E is 0. The last block has `last_count` instructions.
Answer finish(Ref<Item> self, u32 last_count) {
    SECTION(0x8013EDF4) {
        // Leaving here changes nothing on the record, so the same test is met again on the next
        // call. The section never loads half_16E itself: each caller must do so first.
        if (half_16E == 0) return done();
        BLOCK(0x8013EDF4, 4);
        if (self->kind_byte() == drifting) {
            BLOCK(0x8013EE04, 8);
            const u8 count = drifting_item_count;  // read before the flag is cleared
            // Clearing the flag lets the spawner make another drifting item, while the raised
            // count uses up part of its limit. An item that expires in drift clears the flag too,
            // but leaves the count as it is.
            drifting_item_flag = false;
            drifting_item_count = u8(count + 1);
        } else {
            BLOCK(0x8013EE24, 11);
            // The index picks the bit: with item_bits at 0x17, index 3 adds 0x08 and gives 0x1F,
            // so the call below is made. The test looks at the whole mask and not at a change, so
            // a later finish with all five bits already set makes the call again.
            if (((item_bits |= 1u << (self->index() & 31)) & all_five) == all_five) {
                BLOCK(0x8013EE50, 2);
                CALL(resident_80040C00(value_108), 0x8013EE58);
            }
        }
        BLOCK(0x8013EE58, 2);
        CALL(resident_80040B48(value_109), 0x8013EE60, 3);
        CALL(resident_8004D4C4(value_117, 1), 0x8013EE6C, last_count);
        self->main_state() = Life::ended;
        return done();
    }
}

Answer finishing_routine() {
    constexpr Frame frame{0x18, 0x10, s0, ra};
    constexpr Ref<Item> self{s0};

    ROUTINE(0x8013EDD8, 7) {
        half_16E = main_actor->half_16E();
        frame.open();
        self = a0;
        // The 2 is the length of the last block in this routine; the driver passes 3 for its own.
        RUN(0x8013EDF4, 0x8013EE6C, finish(self, 2));
        JOIN(0x8013EE74, 4);
        return frame.ret();
    }
}

// ---- the behaviour ----

constexpr Ref<Item> self{s1};

// The first of the four halves is what rise and drift later hand to resident_8004954C. The driver
// has already chosen its branch when the main state is raised, so the kind step first runs on the
// next call.
void set_up() {
    constexpr int value_22 = 22;

    self->byte_0B() = value_22;
    self->effect_routine() = refresh_link;
    self->byte_0D() = 1;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->effect_word() = 0;
    set_halves_80_to_86(self, 40, 80, 40, 80);
    ++self->main_state();
}

/// The kind step of the active state, by the kind byte.
Answer kind_step() {
    constexpr Int kind{s2};

    SECTION(0x8013E9B0) {
        BLOCK(0x8013E9B0, 2);
        CALL(resident_8007778C(self), 0x8013E9B8, 4);
        // Kept in s2 for the whole dispatch. When rise turns its item into a placed one,
        // move_placed_item therefore starts on the next call, from the set-up sub-state that rise
        // has put back.
        kind = self->kind_byte();
        RUN(0x8013E9C8, 0x8013E9F4, section::pass_tree_of_four(kind));
        SELECT(kind)
        WHEN(rising) {
            BLOCK(0x8013E9FC, 2);
            CALL(rise(self), 0x8013EA04, 2);
        }
        WHEN(placed) {
            BLOCK(0x8013EA0C, 2);
            CALL(move_placed_item(self), 0x8013EA14, 2);
        }
        WHEN(drifting) {
            BLOCK(0x8013EA1C, 2);
            CALL(drift(self), 0x8013EA24, 2);
        }
        WHEN(attached) {
            BLOCK(0x8013EA2C, 4);
            RUN(0x8013EA3C, 0x8013EAE0, attached_step(self));
        }
        return done();
    }
}

Answer item_behaviour_body() {
    constexpr Frame frame{0x28, 0x18, s0, s1, s2, ra};
    constexpr Int main_state{s0};
    constexpr Table<u32> finishing_table{0x8010A4F8};  // by the sub-state
    constexpr int finishing_states = 7, sub_state_3 = 3;

    ROUTINE(0x8013E910, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8013E938, 0x8013E964, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8013E96C, 17);
            set_up();
        }
        WHEN(Life::active) {
            RUN(0x8013E9B0, 0x8013EAE0, kind_step());
        }
        WHEN(Life::finishing_2) {
            BLOCK(0x8013EAE8, 2);
            CALL(resident_8007778C(self), 0x8013EAF0, 5);
            sub_state = self->sub_state_05();
            // The table is indexed by sub-states 0 to 6, so 7 or more must skip the jump; such a
            // record goes to the common exit unchanged.
            if (sub_state < finishing_states) {
                BLOCK(0x8013EB04, 7);
                JUMP(finishing_table[sub_state])
                CASE(0x8013EB20, 3) {
                    self->sub_state_05() = sub_state_3;
                }
                CASE(0x8013EB2C, 5) {
                    half_16E = main_actor->half_16E();
                    RUN(0x8013EB40, 0x8013EBB8, finish(self, 3));
                }
                ALSO(0x8013EBCC);
                END_JUMP
            }
        }
        WHEN(Life::ended) {
            BLOCK(0x8013EBC4, 2);
            CALL(resident_8007A624(self), 0x8013EBCC);
        }
        BLOCK(0x8013EBCC, 6);
        return frame.ret();
    }
}

// ---- the spawner ----

/// Takes a position, the Kind, and the item's index or, for an attached one, its parent record. Returns the record, or
/// 0. For a drifting item the drifting-item flag is set before the allocation, and stays set when it fails.
Answer spawn_item_actor() {
    constexpr Frame frame{0x20, 0x10, s0, s1, s2, ra};
    constexpr Int kind{s0}, index_or_parent{s2}, count{v1};
    constexpr Ref<Position> position{s1};
    constexpr Ref<Item> item{v0};
    constexpr int value_71 = 71, kind_2_limit = 10;

    ROUTINE(0x8013EBE4, 10) {
        frame.open();
        position = a0, kind = a1, index_or_parent = a2;
        if (kind == drifting) {
            BLOCK(0x8013EC0C, 6);
            // The two refusals below return whatever item holds, so it has to be 0 before them.
            item = nullptr;
            if (drifting_item_flag) goto finish;
            BLOCK(0x8013EC24, 9);
            count = drifting_item_count;
            // The first test caps the sum at 10: a count of 4 with progress_800BFA0E at 6 passes,
            // 5 with 6 is refused. The second refuses a count of 10 even when the other term is 0.
            IF (count + progress_800BFA0E > kind_2_limit, OR(0x8013EC48, 2, count >= kind_2_limit)) {
                BLOCK(0x8013EC50, 2);
                goto finish;
            }
            BLOCK(0x8013EC58, 1);
            drifting_item_flag = true;
        }
        JOIN(0x8013EC5C, 5);
        CALL(resident_actor_alloc(0, 0, 2, value_71), 0x8013EC70, 3);
        if (!item) goto finish;
        BLOCK(0x8013EC7C, 6);
        item->behaviour() = item_behaviour;
        item->kind_byte() = kind;
        // The field is one byte, so for an attached item it holds the low bits of the parent's
        // address and not an index.
        item->index() = index_or_parent;
        if (kind == attached) {
            BLOCK(0x8013EC94, 2);
            item->parent() = index_or_parent;
        } else {
            BLOCK(0x8013EC9C, 3);
            // Only rising and drifting items read the position argument. A placed item takes its
            // place from the table by index on its first motion step, and an attached one works
            // from its parent.
            if (kind != placed) {
                BLOCK(0x8013ECA8, 13);
                item->x() = position->x();
                item->y() = position->y();
                item->z() = position->z();
                item->byte_2A() = main_actor->byte_2A();
            }
        }
        JOIN(0x8013ECDC, 1);
    finish:
        JOIN(0x8013ECE0, 6);
        return frame.ret(item);
    }
}

}  // namespace
}  // namespace item_actor

BODY(stage_b, func_8013E910, item_actor::item_behaviour_body());
BODY(stage_b, func_8013EBE4, item_actor::spawn_item_actor());
BODY(stage_b, func_8013ECF8, item_actor::attach_routine());
BODY(stage_b, func_8013EDD8, item_actor::finishing_routine());
