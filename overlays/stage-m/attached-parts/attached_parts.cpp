// An object that rides on the main actor and, until its end condition holds, builds four parts one after another,
// growing the newest; once the end condition holds, it takes them apart, newest first, turning each into pieces and
// pushing it on the object stack.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_m::attached_parts {
namespace {

enum State : u8 { setting_up, building, taking_apart, ended };
enum Build : u8 { adding_parts, growing_fourth };
enum TakeApart : u8 { taking_newest_apart, waiting_delay };

struct AttachedObject : Actor {
    FIELD(s16, take_apart_delay, 0x40)
    FIELD(s16, build_timer, 0x42)
    FIELD(u8, part_count_46,
          0x46)  // the part count: made and not yet taken apart; the newest is part(part_count_46 - 1)
};

/// One entry per part index, 14 bytes apart; only its halfwords +0, +2, +4 and +6 are read.
struct PartLayout : Record {
    static constexpr u32 size = 14;
    FIELD(u16, half_0, 0)
    FIELD(u16, half_2, 2)
    FIELD(u16, half_4, 4)
    FIELD(u16, half_6, 6)
};

constexpr Array<PartLayout> part_layout_table{0x8011C120};
constexpr Routine make_one_part{0x801144F4};

constexpr int part_total = 4, most_pieces = 6, take_apart_delay_start = 3;
constexpr u16 fixed_one = 0x1000;  // one in 4.12 fixed point
constexpr u16 growth_step = 0x800, piece_half_0C = 0x800;
constexpr s32 value_0x16 = 0x16, value_0x91 = 0x91;
constexpr s32 value_0x2D = 0x2D, value_0xB = 0xB, value_minus_50 = -50;

// The end condition holds when object_gate_byte is nonzero, this flag is clear or that bit of +0x17E is set.
constexpr u8 end_when_clear_flag = 0x02;  // of main_actor's flags_177
constexpr u16 end_when_set_bit = 0x400;   // of main_actor's half_17E

// ---- the part maker ----

Answer make_one_part_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AttachedObject> rec{s1};
    constexpr Int index{s0};
    constexpr Ref<Part> part{v0};

    ROUTINE(0x801144F4, 7) {
        frame.open();
        rec = a0;
        index = a1;
        // The allocator finds the record and the index still in a0 and a1.
        CALL(resident_8007AAE8(), 0x80114510, 5);
        rec->part(index) = part;
        if (!part) goto no_part;
        BLOCK(0x80114524, 42);
        {
            const Ptr<PartLayout> layout = part_layout_table[index];
            rec->part(index)->half_06() = layout->half_0();
            rec->part(index)->half_00() = layout->half_2();
            rec->part(index)->half_02() = layout->half_4();
            rec->part(index)->half_04() = layout->half_6();
            rec->part(index)->half_08() = 0;
            rec->part(index)->half_0A() = 0;
            rec->part(index)->half_0C() = 0;
            rec->part(index)->half_38() = fixed_one;
            rec->part(index)->half_3A() = 0;
            rec->part(index)->half_3C() = fixed_one;
        }
        index = index + 1;
        CALL(resident_80051B04(rec->part(index - 1), value_0x16, index), 0x801145CC, 6);
        rec->byte_09() = index;
        rec->byte_08() = index;
        CALL(resident_80074590(value_0x91, 0, 0), 0x801145E4, 2);
        goto finish;

    no_part:
        BLOCK(0x801145EC, 2);
        rec->main_state() = ended;
    finish:
        JOIN(0x801145F4, 5);
        return frame.ret();
    }
}

// ---- the object ----

constexpr Ref<AttachedObject> self{s2};
constexpr Ref<MainActor> ridden{s3};

/// True when the end condition holds.
Answer end_condition_holds() {
    SECTION(0x8011467C) {
        BLOCK(0x8011467C, 4);
        if (object_gate_byte != 0) return done(true);
        BLOCK(0x8011468C, 5);
        if (!(ridden->flags_177() & end_when_clear_flag)) return done(true);
        BLOCK(0x801146A0, 5);
        return done((u16(ridden->half_17E()) & end_when_set_bit) != 0);
    }
}

/// Grows the newest part's +0x3A by a step, held at 0x1000. True once it is there.
bool grow_newest(Ref<Part> newest) {
    newest = self->part(self->part_count_46() - 1);
    newest->half_3A() = u16(newest->half_3A()) + growth_step;
    return u16(newest->half_3A()) >= fixed_one;
}

/// The common tail's copy of the main actor's position and angle halves.
void copy_main_actor() {
    self->x() = ridden->x();
    self->y() = ridden->y();
    self->z() = ridden->z();
    self->half_54() = ridden->half_54();
    self->heading() = ridden->heading();
    self->half_58() = ridden->half_58();
}

/// Pushes the newest part on the object stack.
void push_on_object_stack(Int newest_index) {
    ++object_stack_count;
    const u32 newest = self->part(newest_index);
    const u32 top = object_stack_ptr -= 4;
    at<u32>(top) = newest;
}

Answer attached_parts_behaviour() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Int one{s0}, state{v1}, sub_state{v1}, count{a1};
    constexpr Ref<Part> newest{v1};
    constexpr Int piece_index{s0}, piece_total{s4}, newest_index{s5}, slot{s1}, piece_byte_01{s6};
    constexpr Ref<Piece> piece{v0};

    ROUTINE(0x80114608, 15) {
        frame.open();
        self = a0;
        ridden = main_actor;
        one = 1;
        state = self->main_state();
        if (state == building) goto build;
        BLOCK(0x80114644, 3);
        if (state < 2) {
            BLOCK(0x80114650, 2);
            if (state == setting_up) goto set_up;
            // Below 2 and neither 0 nor 1: no value comes here.
            BLOCK(0x80114658, 2);
            goto finish;
        }
        BLOCK(0x80114660, 3);
        if (state == taking_apart) goto take_apart;
        BLOCK(0x8011466C, 2);
        if (state == ended) goto call_8007A624;
        BLOCK(0x80114674, 2);
        goto finish;

    set_up:
        RUN(0x8011467C, 0x801146A0, end_condition_holds());
        if (passed()) {
            BLOCK(0x801146B4, 2);
            self->main_state() = ended;
            goto finish;
        }
        BLOCK(0x801146BC, 6);
        self->main_state() = one;
        self->byte_0B() = 0;
        self->byte_0D() = 0;
        CALL(make_one_part(self, 0), 0x801146D4, 7);
        self->part_count_46() = one;
        self->half_BC() = fixed_one;
        self->half_BA() = fixed_one;
        self->half_B8() = fixed_one;
        self->build_timer() = 0;
        goto finish;

    build:
        BLOCK(0x801146F0, 4);
        sub_state = self->sub_state_05();
        if (sub_state == adding_parts) goto add_parts;
        BLOCK(0x80114700, 2);
        if (sub_state == growing_fourth) goto grow_fourth;
        BLOCK(0x80114708, 2);
        goto end_test;

    add_parts:
        BLOCK(0x80114710, 23);
        if (grow_newest(newest)) {
            BLOCK(0x8011476C, 1);
            newest->half_3A() = fixed_one;
        }
        JOIN(0x80114770, 10);
        {
            const s16 timer = ++self->build_timer();
            count = self->part_count_46();
            if (timer < 2 * count) goto end_test;
        }
        BLOCK(0x80114798, 9);
        newest->half_3A() = fixed_one;
        CALL(make_one_part(self, count), 0x801147BC, 8);
        if (u8(++self->part_count_46()) < part_total) goto end_test;
        BLOCK(0x801147DC, 2);
        goto next_build_step;

    grow_fourth:
        BLOCK(0x801147E4, 23);
        if (!grow_newest(newest)) goto end_test;
        BLOCK(0x80114840, 2);
        newest->half_3A() = fixed_one;
    next_build_step:
        JOIN(0x80114848, 5);
        ++self->sub_state_05();
    end_test:
        RUN(0x8011485C, 0x80114880, end_condition_holds());
        if (passed()) {
            BLOCK(0x80114894, 3);
            self->main_state() = taking_apart;
            self->sub_state_05() = taking_newest_apart;
        }
        goto ride;

    take_apart:
        BLOCK(0x801148A0, 4);
        sub_state = self->sub_state_05();
        if (sub_state == taking_newest_apart) goto take_newest_apart;
        BLOCK(0x801148B0, 2);
        if (sub_state == waiting_delay) goto wait_delay;
        BLOCK(0x801148B8, 2);
        goto ride_after_taking_apart;

    take_newest_apart:
        BLOCK(0x801148C0, 3);
        CALL(resident_80074590(value_0x2D, value_0xB, value_minus_50), 0x801148CC, 10);
        newest_index = self->part_count_46() - 1;
        slot = self + 4 * newest_index;
        piece_index = 0;
        piece_byte_01 = 1;
        newest = slot.as<AttachedObject>()->part(0);
        // A part whose record could not be had left a word of 0, and the end test may still have sent the object
        // here: there is no part to break up or to push on the object stack, so it is only counted off.
        if (!newest) goto count_off;
        CALL(resident_800270F8(newest->shape_word()), 0x801148F4, 2);
        piece_total = v0;
        if (piece_total <= 0) goto pieces_made;
        BLOCK(0x801148FC, 2);
        do {
            JOIN(0x80114904, 2);
            CALL(resident_8007B26C(), 0x8011490C, 3);
            if (piece) {
                BLOCK(0x80114918, 23);
                piece->byte_01() = piece_byte_01;
                piece->half_0C() = piece_half_0C;
                piece->piece_index() = piece_index;
                {
                    const Cell<Ptr<Part>> part = slot.as<AttachedObject>()->part(0);
                    piece->position()->x() = part->x();
                    piece->position()->y() = part->y();
                    piece->position()->z() = part->z();
                    a1 = part->shape_word();
                }
                CALL(resident_80027058(piece, a1, piece_index), 0x80114974);
            }
            BLOCK(0x80114974, 4);
            piece_index = piece_index + 1;
            if (piece_index == most_pieces) break;
            BLOCK(0x80114984, 1);
        } while (piece_index < piece_total);
    pieces_made:
        JOIN(0x80114988, 19);
        push_on_object_stack(newest_index);
    count_off:
        --self->byte_09();
        if (--self->part_count_46() == 0) {
            BLOCK(0x801149D4, 3);
            self->main_state() = ended;
            goto ride_after_taking_apart;
        }
        BLOCK(0x801149E0, 5);
        self->take_apart_delay() = take_apart_delay_start;
        ++self->sub_state_05();
        goto ride_after_taking_apart;

    wait_delay:
        BLOCK(0x801149F4, 7);
        if (--self->take_apart_delay() != 0) goto ride;
        BLOCK(0x80114A10, 3);
        --self->sub_state_05();
    ride_after_taking_apart:
        JOIN(0x80114A1C, 1);
    ride:
        JOIN(0x80114A20, 19);
        copy_main_actor();
        CALL(resident_80051844(self), 0x80114A6C, 3);
        self->byte_01() = ridden->byte_01();
        goto finish;

    call_8007A624:
        BLOCK(0x80114A78, 2);
        CALL(resident_8007A624(self), 0x80114A80);
    finish:
        BLOCK(0x80114A80, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::attached_parts

BODY(stage_m, func_801144F4, stage_m::attached_parts::make_one_part_body());
BODY(stage_m, func_80114608, stage_m::attached_parts::attached_parts_behaviour());
