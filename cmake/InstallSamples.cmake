# Run at install time: lays a family's sample files into one program's
# folder.  Files at the top of the family's sample folder go to every
# program; files in only/<program>/ go to that program alone and replace a
# common file of the same name.
function(install_samples from program to)
  file(MAKE_DIRECTORY ${to})
  file(GLOB common LIST_DIRECTORIES false ${from}/*)
  file(GLOB own LIST_DIRECTORIES false ${from}/only/${program}/*)
  foreach(file IN LISTS common own)
    get_filename_component(name ${file} NAME)
    if(NOT name STREQUAL ".stamp")
      message(STATUS "Installing: ${to}/${name}")
      file(COPY_FILE ${file} ${to}/${name})
    endif()
  endforeach()
endfunction()
