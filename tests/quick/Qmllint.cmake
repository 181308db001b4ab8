# qmllint over the README's QML examples and examples/quick, against the module in the build tree:
# every warning fails. Run as
#   cmake -DQMLLINT=... -DIMPORT=<qml folder> -DREADME=... -DBEISPIEL=... -DORDNER=<scratch> -P Qmllint.cmake
file(READ ${README} text)
# Semicolons in the QML would split the list of examples.
string(REPLACE ";" "<semikolon>" text "${text}")
string(REGEX MATCHALL "```qml\n[^`]*```" bloecke "${text}")
if(NOT bloecke)
  message(FATAL_ERROR "${README} has no QML example")
endif()
set(dateien ${BEISPIEL})
set(n 0)
foreach(block IN LISTS bloecke)
  math(EXPR n "${n} + 1")
  string(REGEX REPLACE "^```qml\n" "" block "${block}")
  string(REGEX REPLACE "```$" "" block "${block}")
  string(REPLACE "<semikolon>" ";" block "${block}")
  file(WRITE ${ORDNER}/readme-${n}.qml "${block}")
  list(APPEND dateien ${ORDNER}/readme-${n}.qml)
endforeach()
execute_process(COMMAND ${QMLLINT} -I ${IMPORT} ${dateien} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "qmllint found faults (status ${status})")
endif()
