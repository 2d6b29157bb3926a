# Writes the launcher's desktop entry at install time, naming the installed
# program by its full path.  Set before: template, the entry's source.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)

# A value of the entry: a backslash is written as two.
string(REPLACE "\\" "\\\\" value "${prefix}")
# Exec splits at blanks: the program is one quoted argument, in which ",
# `, $ and \ take a backslash before them, and % is doubled.
set(program "${prefix}/Setup")
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")

file(READ "${template}" entry)
string(REPLACE "@EXEC@" "\"${program}\"" entry "${entry}")
string(REPLACE "@PREFIX@" "${value}" entry "${entry}")
set(file "$ENV{DESTDIR}${prefix}/share/applications/arvenstart-setup.desktop")
file(WRITE "${file}" "${entry}")
message(STATUS "Installing: ${file}")
