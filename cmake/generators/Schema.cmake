# The classes of the server's schema. They are made while configuring, which a build repeats whenever the schema or
# the generator has changed, so every layer finds the headers before it compiles.

block()
    file(GLOB scripts CONFIGURE_DEPENDS tools/schema/*.py)
    set(schema ${CMAKE_SOURCE_DIR}/server/schema.graphql)
    set(output ${CMAKE_BINARY_DIR}/generated/server/model)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schema} ${scripts})
    execute_process(COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/schema/generate.py ${schema} ${output}
                    COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB sources ${output}/*.cpp)
    target_sources(server PRIVATE ${sources})
endblock()
