// Stage Q's event object, a three-part object under a driver of its own. The shared routines set it up; then, by
// progress_800BFA41, it either spawns a record at its position and takes main state 4, or takes main state 1 with
// mode 1, in which it moves the main actor through pull_sequence, or with mode 0, its waiting branch. Its four-phase
// event sequence takes the main actor, runs a state table until its byte +0x70 reads 255, and then marks progress
// bytes.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage_objects.h"
#include "game/three_part_object.h"

namespace stage_q::event_object {
namespace {

using namespace stage_objects;
using stage_set_up::reset_streams, stage_set_up::step_streams;

/// The three-part object's shared routines, at this stage's addresses.
constexpr Routine check_activation{0x8010A9F8}, pull_sequence{0x8010AD9C}, step_colour_stream{0x8010B3A8};
/// The parameter table that check_activation hands on to the building of the three linked sub-objects: five halves
/// for each.
constexpr Address parameter_table = 0x8010E26C;
/// (object): one frame of the event sequence; 1 in the frame in which it ends.
constexpr Routine event_sequence{0x8010B4C8};
/// The event's state table.
constexpr Address event_state_table = 0x8010E28C;

/// The case blocks by main state, in overlay data.
constexpr Table<u32> main_state_cases{0x80109048};
constexpr u32 main_state_count = 5;

/// The main states that the object writes; which case block each leads to is the table's.
constexpr u8 main_state_1 = 1, main_state_4 = 4;

/// Values of the mode byte +0x5E: 1 moves the main actor through pull_sequence each call, 0 runs the waiting branch;
/// others (check_activation writes 2) run only the common tail.
enum Mode : u8 { waiting_mode, moving_mode };

/// Main state 1 with a mode, and the sub-state cleared for it.
inline void start_mode(Ptr<ThreePartObject> self, Mode mode) {
    self->main_state() = main_state_1;
    self->sub_state_05() = 0;
    self->mode() = mode;
}

/// Sub-states of the set-up case, in +0x05.
enum SetUpSubState : u8 { preparing, checking, choosing };

/// Phases of the event sequence, in +0x06, and the steps inside phase 1, taking the main actor, in +0x07.
enum EventPhase : u8 { awaiting_800BF80F, taking_main_actor, installing_table, running_table };
enum TakingStep : u8 { setting_main_actor, awaiting_800BF80E };

/// The object's parameters, as check_activation and pull_sequence read them: +0xBF, the key at +0x7E and +0x7A, and
/// +0x7C, which the building copies into the first sub-object's +0x0A.
constexpr u8 object_byte_BF = 240;
constexpr s16 object_key = 28, object_half_7A = 99, object_half_7C = 1024;
/// What the second and third linked sub-objects' +0x0A are set to.
constexpr s16 sub_object_half_0A = 2048;

/// What the set-up spawns at the object's position, with z less 800.
constexpr s32 spawn_a0 = 2563, spawn_a2 = -60;
constexpr s16 spawn_z_offset = 800;

/// The low five bits of progress_800BFA3D: when all are set the object takes mode 1, which moves the main actor.
constexpr u8 five_bits = 0x1F;
/// The kind that the waiting branch writes to the object's +0x02.
constexpr u8 waiting_kind = 31;

/// The state bytes +4 and +5 that the sequence gives the main actor as it takes it, and its
/// resident_object_change_state arguments.
constexpr u8 taken_main_state = 4, taken_state = 59;
constexpr s32 change_state_a1 = 2, change_state_a2 = 5;
/// What phase 2 hands resident_80042354 in a1.
constexpr s32 resident_80042354_a1 = 4;
/// Bits of progress_800BF9DB that the event marks at its end.
constexpr u8 event_bits = 0x1E;
/// The object's +0x70 as the sequence uses it: 1 after it installs the state table, and the 255 that it waits for,
/// which code outside the object writes.
constexpr u8 step_after_install = 1, step_awaited = 255;

constexpr Ref<ThreePartObject> self{s0};

void set_parameters() {
    self->byte_BF() = object_byte_BF;
    self->key() = object_key;
    self->half_7C() = object_half_7C;
    const u8 sub_state = self->sub_state_05();
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->half_7A() = object_half_7A;
    self->sub_state_05() = sub_state + 1;
}

/// The second and third linked sub-objects' +0x0A = 2048; `sub_object` holds the second.
void set_sub_objects_0A(Ref<Part> sub_object) {
    sub_object->half_0A() = sub_object_half_0A;
    sub_object = self->third_sub_object();
    sub_object->half_0A() = sub_object_half_0A;
}

/// The common tail of the active behaviour and of the event sequence: the colour stream steps, +1 is set and two
/// resident calls follow. RUN(first, first + 0x10, ...), in a block of two that holds the first call; the last call
/// returns to first + 0x18.
Answer common_tail() {
    SECTION(0) {
        CALL(step_colour_stream(step_streams), 0x00, 4);
        self->byte_01() = true;
        CALL(resident_80077EBC(self), 0x10, 2);
        return leave_to_callee(resident_80051844(self), 0x18);
    }
}

/// (object): one frame of the event sequence. Answers 1 in the frame in which it ends.
Answer event_sequence_body() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<ThreePartObject> self{s1};
    constexpr Ref<MainActor> taken{s0};
    constexpr Int phase{v1}, step{v0}, ended{v0};

    ROUTINE(0x8010B4C8, 11) {
        frame.open();
        self = a0, s2 = 1;
        taken = main_actor;
        phase = self->phase();
        if (phase == taking_main_actor) goto take_main_actor;
        RUN(0x8010B4F4, 0x8010B520, section::choose_tree<section::wide_tree_of_four>(phase));
        SELECT(verdict())
        WHEN(awaiting_800BF80F) {
            BLOCK(0x8010B528, 5);
            if (progress_800BF80F != 0) goto not_ended;
            BLOCK(0x8010B53C, 6);
            self->phase() = taking_main_actor;
            self->step() = setting_main_actor;
            object_gate_byte = object_gate_2;
            goto not_ended;
        }
        WHEN(installing_table) {
            BLOCK(0x8010B5DC, 4);
            self->phase() = running_table;
            CALL(resident_80042354(1, resident_80042354_a1), 0x8010B5EC, 5);
            CALL(resident_object_set_state_table(self, 0, event_state_table), 0x8010B600, 2);
            self->installed_step() = step_after_install;
            goto not_ended;
        }
        WHEN(running_table) {
            BLOCK(0x8010B608, 2);
            CALL(resident_80041098(self), 0x8010B610, 4);
            if (self->installed_step() != step_awaited) goto not_ended;
            BLOCK(0x8010B620, 4);
            s0 = area_number.address;
            progress_800BF873 = 1;
            CALL(resident_80042310(), 0x8010B630, 6);
            self->phase() = awaiting_800BF80F;
            progress_800BF9DB |= event_bits;
            ended = true;
            goto close;
        }
        goto not_ended;

    take_main_actor:
        BLOCK(0x8010B554, 4);
        step = self->step();
        a0 = taken;
        if (step == setting_main_actor) goto set_main_actor;
        BLOCK(0x8010B564, 2);
        if (step == awaiting_800BF80E) goto await_800BF80E;
        BLOCK(0x8010B56C, 2);
        goto not_ended;
    set_main_actor:
        BLOCK(0x8010B574, 9);
        progress_800BF80E = 0;
        taken->main_state() = taken_main_state;
        taken->state() = taken_state;
        taken->sub_state() = 0;
        taken->step() = 0;
        CALL(resident_80054198(taken), 0x8010B598, 4);
        CALL(resident_object_change_state(taken, change_state_a1, change_state_a2), 0x8010B5A8, 5);
        ++self->step();
        goto not_ended;
    await_800BF80E:
        BLOCK(0x8010B5BC, 5);
        if (progress_800BF80E == 0) goto not_ended;
        BLOCK(0x8010B5D0, 3);
        self->phase() = installing_table;
        self->step() = 0;

    not_ended:
        BLOCK(0x8010B648, 1);
        ended = false;
    close:
        JOIN(0x8010B64C, 6);
        return frame.ret();
    }
}

/// (object): the behaviour routine.
Answer drive_event_object() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int main_state{v1}, sub_state{v1}, mode{v1}, ended{v0};
    constexpr Ref<Part> sub_object{v0};
    constexpr LocalRecord<Position> spawn_point{16};

    ROUTINE(0x8010B664, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (u32(main_state) >= main_state_count) goto finish;
        BLOCK(0x8010B68C, 7);
        JUMP_OUT(main_state_cases[main_state])
        END_JUMP

        // ---- setting up ----
        BLOCK(0x8010B6A8, 4);
        sub_state = self->sub_state_05();
        s1 = 1;
        if (sub_state == checking) goto check;
        RUN(0x8010B6B8, 0x8010B6DC, section::choose_tree<section::tree_of_three>(sub_state));
        if (verdict() == choosing) goto choose;
        if (verdict() != preparing) goto finish;
        BLOCK(0x8010B6E4, 2);
        CALL(step_colour_stream(reset_streams), 0x8010B6EC, 12);
        set_parameters();
    check:
        JOIN(0x8010B71C, 4);
        CALL(check_activation(self, parameter_table), 0x8010B72C, 2);
        goto finish;

        // While progress_800BFA41 is 0 the object spawns a record at its position and takes main state 4; else main
        // state 1, with mode 1 when the low five bits of progress_800BFA3D are all set, and mode 0 when not.
    choose:
        BLOCK(0x8010B734, 5);
        v1 = area_number.address;
        if (progress_800BFA41 != 0) goto choose_mode;
        BLOCK(0x8010B748, 19);
        self->main_state() = main_state_4;
        sub_object = self->second_sub_object();
        self->sub_state_05() = 0;
        set_sub_objects_0A(sub_object);
        // Only the whole units are written: the fractions keep what the stack held.
        spawn_point->x() = self->x();
        spawn_point->y() = self->y();
        spawn_point->z() = self->z() - spawn_z_offset;
        CALL(resident_8003116C(spawn_a0, word(spawn_point), spawn_a2), 0x8010B794, 3);
        spawned_object_ptr_a = v0;
        goto chosen;
    choose_mode:
        BLOCK(0x8010B7A0, 5);
        if ((progress_800BFA3D & five_bits) != five_bits) goto mode_0;
        BLOCK(0x8010B7B4, 8);
        sub_object = self->second_sub_object();
        start_mode(self, moving_mode);
        set_sub_objects_0A(sub_object);
        goto chosen;
    mode_0:
        BLOCK(0x8010B7D4, 3);
        start_mode(self, waiting_mode);
    chosen:
        JOIN(0x8010B7E0, 2);
        self->phase() = 0;
        goto finish;

        // ---- the active behaviour ----
        // Mode 0, the waiting branch: +5 = 1 and +0x02 = 31 while +5 is 0.
        BLOCK(0x8010B7E8, 4);
        mode = self->mode();
        a0 = 1;
        if (mode == moving_mode) goto move_main_actor;
        BLOCK(0x8010B7F8, 2);
        if (mode == waiting_mode) goto waiting_branch;
        BLOCK(0x8010B800, 2);
        goto common_tail_run;
    waiting_branch:
        BLOCK(0x8010B808, 4);
        if (self->sub_state_05() != 0) goto common_tail_run;
        BLOCK(0x8010B818, 3);
        self->sub_state_05() = 1;
        self->kind() = waiting_kind;
        goto common_tail_run;
    move_main_actor:
        BLOCK(0x8010B824, 2);
        CALL(pull_sequence(self), 0x8010B82C);
    common_tail_run:
        BLOCK(0x8010B82C, 2);
        RUN(0x8010B834, 0x8010B844, common_tail());
        BLOCK(0x8010B84C, 2);
        self->flag_29() = 0;
        goto finish;

        // ---- resident_8007A624 only ----
        BLOCK(0x8010B854, 2);
        CALL(resident_8007A624(self), 0x8010B85C, 2);
        goto finish;

        // ---- the event sequence ----
        // +0x29 is left as it is here.
        BLOCK(0x8010B864, 2);
        CALL(event_sequence(self), 0x8010B86C, 2);
        if (ended == 0) goto event_common_tail;
        BLOCK(0x8010B874, 3);
        self->main_state() = main_state_1;
        self->sub_state_05() = 0;
        self->phase() = 0;
    event_common_tail:
        JOIN(0x8010B880, 2);
        RUN(0x8010B888, 0x8010B898, common_tail());

    finish:
        BLOCK(0x8010B8A0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::event_object

BODY(stage_q, func_8010B4C8, stage_q::event_object::event_sequence_body());
BODY(stage_q, func_8010B664, stage_q::event_object::drive_event_object());
