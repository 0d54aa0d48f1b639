// The attached object: its spawner, follow step and behaviour routine. While attached it copies its position, heading
// and a few other fields from its parent; once released it leaves the parent on a launch and flies, or sets the
// parent's state bytes, keeps following it for a while and then leaves it.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

struct AttachedObject : HandlerGroupActor {
    FIELD(Ptr<ThirdGroupObject>, parent, 0x10)  // 0 once the two have parted
    FIELD(u8, state_2_step, 0x06)               // within sub-states 0, 1 and 2 of state 2
    FIELD(s16, flight_countdown, 0x40)
    FIELD(s16, half_60, 0x60)
    FIELD(u8, byte_47, 0x47)
    FIELD(Ptr<Part>, linked_record, 0xC0)
    TABLE(s16, set_up_values, 0x80)  // the four set-up values, +0x80 to +0x86; the hand-over writes the last two again
};

constexpr Routine attached_object_behaviour{0x80137C5C};

/// Values of `state` while released: 0 and 2 launch and flight, 1 the hand-over, 11 the finish.
struct ReleasedSubState {
    enum : u8 { launch_and_flight_0, hand_over, launch_and_flight_2, finish = 11 };
};
constexpr int value_18 = 18, value_23 = 23, parent_sub_state_128 = 128;
constexpr int bit_04 = 0x04;                                 // in flags_0D
constexpr int set_up_byte_3F = 0xFD, hand_over_byte_3F = 3;  // in the linked record

constexpr Frame small_frame{24, 16, s0, ra};
constexpr Ref<AttachedObject> self{s0};
constexpr Ref<ThirdGroupObject> parent{s1};  // as it was at the start of a released frame
constexpr Int test_answer{v0};

/// Takes the parent's place. Answers the parent, or 0.
Ptr<ThirdGroupObject> take_parent_place() {
    const Ptr<ThirdGroupObject> followed = self->parent();
    if (!followed) return nullptr;
    self->x() = followed->linked_record()->x();
    self->y() = followed->linked_record()->y();
    self->z() = followed->linked_record()->z();
    self->heading() = followed->heading();
    self->linked_record()->half_0C() = followed->linked_record()->half_0C();
    self->half_60() = followed->path_direction();
    self->byte_BE() = followed->direction_byte_BE();
    self->byte_BF() = followed->byte_BF();
    return followed;
}

void copy_bytes_47_and_2B_to_parent(Ptr<ThirdGroupObject> followed) {
    if (self->main_state() != Life::attached) return;
    followed->one_frame_flag_47() = self->byte_47();
    followed->byte_2B() = self->byte_2B();
}

/// Takes the parent's place and, while its +4 is 1, copies its +0x47 and +0x2B to the parent. Answers the parent's
/// +0x01.
bool copy_parent() {
    const Ptr<ThirdGroupObject> followed = take_parent_place();
    if (!followed) return false;
    copy_bytes_47_and_2B_to_parent(followed);
    return followed->run_gate();
}

/// Answers whether there is a parent whose +0x01 is not 0, and then sets its own +0x01.
bool follow_parent() {
    if (!copy_parent()) return false;
    self->run_gate() = true;
    return true;
}

/// resident_80077E7C, then resident_800517F8: RUN(first, first + 8, ...). Its last call returns to the caller's block
/// at first + 0x10.
Answer call_80077E7C_and_800517F8() {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_80077E7C(self), 0x08, 2);
        return leave_to_callee(resident_800517F8(self), 0x10);
    }
}

void set_up() {
    self->resource() = resource_ptr_table[resource_word];
    self->flags_0D() |= bit_04;
    self->linked_record()->byte_3F() = set_up_byte_3F;
    self->set_up_values(0) = 120;
    self->set_up_values(1) = 240;
    self->set_up_values(2) = 140;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->set_up_values(3) = 160;
    self->byte_47() = false;
    self->byte_2B() = 0;
}

void unlink_from_parent() {
    parent->object_pointer() = nullptr;
    parent->byte_5E() = true;
}

/// The parent may be gone already, here and in the other steps of a released attached object: then the stores to it and
/// from it are left out, and their instructions with them. On the launch the attached object takes the parent's byte
/// +0x2A once the links are cleared.
void detach_on_launch() {
    if (!parent) return skip_stores(3);
    unlink_from_parent();
    self->byte_2A() = parent->byte_2A();
}

/// On the hand-over it reads the parent's byte +0x2A before it clears the links.
void detach_on_hand_over() {
    if (!parent) return skip_stores(3);
    const u8 byte_2A = parent->byte_2A();
    unlink_from_parent();
    self->byte_2A() = byte_2A;
}

void take_parent_heading() {
    if (!parent) return skip_stores(1);
    self->heading() = parent->heading();
}

void start_hand_over() {
    if (parent) {
        parent->sub_state() = parent_sub_state_128;
        parent->main_state() = Life::state_2;
        parent->state() = ActionSelector::state_1;
        parent->kind_active_byte() = ActorFlag::flag_0x02;
    } else {
        skip_stores(4);
    }
    self->set_up_values(2) = 160;
    self->set_up_values(3) = 180;
    self->flags_0D() |= bit_04;
    self->linked_record()->byte_3F() = hand_over_byte_3F;
    ++self->state_2_step();
}

/// Passes when the attached object is to make its calls. Code outside it moves it on from `following`.
Answer hand_over() {
    enum { step_0, following, detaching, step_3 };

    SECTION(0x80137EEC) {
        BLOCK(0x80137EEC, 8);
        SELECT(self->state_2_step())
        WHEN(step_0) {
            BLOCK(0x80137F24, 19);
            start_hand_over();
            goto follow_step;
        }
        WHEN(following) {
        follow_step:
            JOIN(0x80137F70, 50);
            if (!copy_parent()) return done(false);
            BLOCK(0x80138038, 2);
            self->run_gate() = true;
            return done(true);
        }
        WHEN(detaching) {
            BLOCK(0x80138040, 10);
            detach_on_hand_over();
            self->parent() = nullptr;
            ++self->state_2_step();
            take_parent_heading();
            goto at_step_3;
        }
        WHEN(step_3) {
        at_step_3:
            JOIN(0x80138068, 2);
            CALL(resident_8007778C(self), 0x80138070, 2);
            return done(test_answer != 0);
        }
        return done(false);
    }
}

Answer flight() {
    constexpr Int step_x{a1}, step_y{v1}, step_z{a2}, ends{v0};

    SECTION(0x80138184) {
        BLOCK(0x80138184, 27);
        flight_frame(self, step_x, step_y, step_z);
        CALL(resident_8004766C(self), 0x801381F0, 6);
        if (const s16 time = self->flight_countdown()) {
            self->flight_countdown() = time - 1;
            goto gravity;
        }
        BLOCK(0x80138208, 4);
        CALL(resident_800495DC(self, contact_test_argument, contact_test_argument), 0x80138218, 6);
        if (ends) {
            if (self->run_gate()) {
                BLOCK(0x80138230, 3);
                CALL(resident_80074590(cue_code, 0, 0), 0x8013823C, 2);
                CALL(resident_800315D4(self->position()), 0x80138244);
            }
            BLOCK(0x80138244, 3);
            self->main_state() = Life::final;
            return done();
        }
    gravity:
        RUN(0x80138250, 0x80138274, pull_down(self, 2));
        return done();
    }
}

Answer launch_and_flight() {
    enum { launching, in_flight };
    constexpr int launch_countdown = 20;  // the flight countdown that the launch writes

    SECTION(0x80138090) {
        BLOCK(0x80138090, 2);
        CALL(resident_8007778C(self), 0x80138098, 2);
        if (test_answer) RUN(0x801380A0, 0x801380A8, call_80077E7C_and_800517F8());
        BLOCK(0x801380B0, 6);
        SELECT(self->state_2_step())
        WHEN(launching) {
            BLOCK(0x801380D0, 13);
            detach_on_launch();
            take_parent_heading();
            self->parent() = nullptr;
            RUN(0x80138104, 0x80138158, launch(self, 11));
            self->flight_countdown() = launch_countdown;
            ++self->state_2_step();
        }
        WHEN(in_flight) RUN(0x80138184, 0x80138274, flight());
        return done();
    }
}

Answer attached_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int set_up_answer{v0};
    constexpr Address flight_end = 0x80138244;  // sub-state 11 goes on in the block that ends the flight

    STORES(0x80137C60, 0x80137C68, 0x80137C6C, 0x80137C70, 0x80137CB8, 0x80137CD8, 0x80137CE4, 0x80137CEC, 0x80137CF8,
           0x80137D00, 0x80137D08, 0x80137D10, 0x80137D14, 0x80137D18, 0x80137D20, 0x80137D34, 0x80137D48, 0x80137D5C,
           0x80137D68, 0x80137D7C, 0x80137D88, 0x80137D94, 0x80137DA0, 0x80137DAC, 0x80137DB8, 0x80137DD0, 0x80137DF4,
           0x80137E08, 0x80137E1C, 0x80137E28, 0x80137E3C, 0x80137E48, 0x80137E54, 0x80137E60, 0x80137E6C, 0x80137E78,
           0x80137E8C, 0x80137EA4, 0x80137F28, 0x80137F30, 0x80137F34, 0x80137F38, 0x80137F3C, 0x80137F48, 0x80137F54,
           0x80137F5C, 0x80137F6C, 0x80137F90, 0x80137FA4, 0x80137FB8, 0x80137FC4, 0x80137FD8, 0x80137FE4, 0x80137FF0,
           0x80137FFC, 0x80138018, 0x80138024, 0x8013803C, 0x80138044, 0x80138048, 0x8013804C, 0x80138058, 0x80138060,
           0x80138064, 0x801380D8, 0x801380DC, 0x801380E4, 0x801380F0, 0x80138100, 0x80138128, 0x8013814C, 0x80138158,
           0x80138160, 0x80138168, 0x80138174, 0x80138180, 0x801381C4, 0x801381D0, 0x801381DC, 0x801381EC, 0x80138204,
           0x8013824C, 0x8013825C, 0x80138278);
    ROUTINE(0x80137C5C, 14) {
        frame.open();
        self = a0;
        s2 = 1;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x80137CB4, 5);
            self->main_state() = Life::attached;  // whatever the answer: there is no second try
            CALL(resident_80051B70(self, value_23, value_18), 0x80137CC8, 2);
            if (set_up_answer) goto finish;
            BLOCK(0x80137CD0, 65);
            set_up();
            if (follow_parent()) goto last_step;
        }
        WHEN(Life::attached) {
            BLOCK(0x80137DD4, 47);
            if (follow_parent()) RUN(0x80137E90, 0x80137E98, call_80077E7C_and_800517F8());
            BLOCK(0x80137EA0, 2);
            self->byte_47() = false;
        }
        WHEN(Life::released) {
            BLOCK(0x80137EA8, 9);
            parent = self->parent();
            SELECT(self->state())
            WHEN(ReleasedSubState::launch_and_flight_0, ReleasedSubState::launch_and_flight_2)
                RUN(0x80138090, 0x80138274, launch_and_flight());
            WHEN(ReleasedSubState::finish) return continue_at(flight_end);
            WHEN(ReleasedSubState::hand_over) {
                RUN(0x80137EEC, 0x80138070, hand_over());
                if (!passed()) goto finish;
            last_step:
                RUN(0x80138078, 0x80138080, call_80077E7C_and_800517F8());
                BLOCK(0x80138088, 2);
            }
        }
        WHEN(Life::final) {
            BLOCK(0x8013827C, 2);
            CALL(resident_8007A624(self), 0x80138284);
        }
    finish:
        BLOCK(0x80138284, 6);
        return frame.ret();
    }
}

/// Its own copy of the step: the copy of +0x47 and +0x2B, made only while +4 is 1, is skipped to a block of its own.
Answer follow() {
    constexpr Ref<ThirdGroupObject> followed{v1};

    STORES(0x801382A0, 0x801382A8, 0x801382CC, 0x801382E0, 0x801382F4, 0x80138300, 0x80138314, 0x80138320, 0x8013832C,
           0x80138338, 0x80138354, 0x80138360, 0x80138374);
    ROUTINE(0x8013829C, 50) {
        small_frame.open();
        self = a0;
        followed = take_parent_place();
        if (!followed) goto finish;
        copy_bytes_47_and_2B_to_parent(followed);
        JOIN(0x80138364, 5);
        if (followed->run_gate()) {
            self->run_gate() = true;
            RUN(0x80138378, 0x80138380, call_80077E7C_and_800517F8());
        }
    finish:
        BLOCK(0x80138388, 4);
        return small_frame.ret();
    }
}

/// Answers the attached object, or 0.
Answer spawn_attached_object() {
    constexpr int bit_0x80 = 0x80;  // in the variant
    constexpr Ref<Actor> parent_record{s0}, new_record{v0};

    STORES(0x8013839C, 0x801383AC, 0x801383C8, 0x801383D8);
    ROUTINE(0x80138398, 8) {
        small_frame.open();
        parent_record = a0;
        CALL(resident_actor_alloc(parent_record, 1, 2, value_95), 0x801383B8, 14);
        if (new_record) {
            new_record->behaviour() = attached_object_behaviour;
            new_record->variant() = parent_record->variant() | bit_0x80;
        }
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80137C5C, attached_object_behaviour_body());
BODY(stage_a, func_8013829C, follow());
BODY(stage_a, func_80138398, spawn_attached_object());
