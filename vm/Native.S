/* The machine's routines in i386 assembly; Native.h says what each is for. */

        .text

/* int32_t TavixCallWithTenArguments(void* function, const int32_t* arguments)
   ESI (callee-saved) keeps the stack pointer across the call and puts it back, so the
   called function may pop any number of bytes or none. The ten arguments sit on a stack
   aligned to 16 bytes at the call, as the System V i386 ABI asks. The machine's own x87
   flags are cleared first: a function that unmasks an exception (feenableexcept) would
   otherwise make the next x87 instruction trap on a flag that the machine left. A
   floating-point result that the function leaves on the x87 stack is dropped, so that the
   stack stays empty for the machine's own floating point; the 32-bit result is EAX. */
        .globl  TavixCallWithTenArguments
        .type   TavixCallWithTenArguments, @function
TavixCallWithTenArguments:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %esi
        movl    %esp, %esi
        movl    8(%ebp), %eax
        movl    12(%ebp), %edx
        andl    $-16, %esp
        subl    $8, %esp            /* 8 + 40 bytes of arguments keep the alignment */
        pushl   36(%edx)
        pushl   32(%edx)
        pushl   28(%edx)
        pushl   24(%edx)
        pushl   20(%edx)
        pushl   16(%edx)
        pushl   12(%edx)
        pushl   8(%edx)
        pushl   4(%edx)
        pushl   (%edx)
        fnclex
        call    *%eax
        movl    %esi, %esp
        movl    %eax, %ecx
        fxam                        /* st(0) empty: C3 and C0 set, C2 clear */
        fnstsw  %ax
        andw    $0x4500, %ax
        cmpw    $0x4100, %ax
        je      1f
        fstp    %st(0)
1:      movl    %ecx, %eax
        popl    %esi
        popl    %ebp
        ret
        .size   TavixCallWithTenArguments, .-TavixCallWithTenArguments

/* int32_t TavixReadWord(uint32_t address) */
        .globl  TavixReadWord
        .type   TavixReadWord, @function
TavixReadWord:
        movl    4(%esp), %eax
        movl    (%eax), %eax
        ret
        .size   TavixReadWord, .-TavixReadWord

        .section .note.GNU-stack,"",@progbits
