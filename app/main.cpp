/*
 * Starts the forms runtime with frm_Birthday as the program's window.
 */
#include "application.h"
#include "frm_birthday.h"

int main(int argc, char *argv[])
{
    return forms::start<frm_Birthday>(argc, argv);
}
