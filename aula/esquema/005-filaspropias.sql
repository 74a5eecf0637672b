-- Version 5: the policies find a learner's or teacher's own rows through the tables' indexes.
--
-- current_user is of type name, whose collation ("C") is not the one of the text columns it was
-- compared with, and an index serves only a comparison in its own collation: every `rol =
-- current_user` read the whole table, so each save looked through every learner's row, and each
-- sign-in through every attempt of every learner. Compared now as text in the columns' collation,
-- which for equality is the same test: byte for byte.
--
-- The unfinished exercises' figures gain the index the attempts have, for the sign-in's read.

CREATE INDEX teclas_rol ON teclario.teclas (rol);

DO $$
DECLARE
    yo constant text := 'current_user::text COLLATE "default"';
    tabla text;
BEGIN
    FOREACH tabla IN ARRAY ARRAY['preferencias', 'progreso', 'intentos', 'teclas'] LOOP
        EXECUTE format('ALTER POLICY alumno ON teclario.%I USING (rol = %s) WITH CHECK (rol = %s'
                       ' AND EXISTS (SELECT FROM teclario.alumnos a WHERE a.rol = %s))', tabla, yo, yo, yo);
    END LOOP;
    EXECUTE format('ALTER POLICY alumno ON teclario.alumnos USING (rol = %s)', yo);
    FOREACH tabla IN ARRAY ARRAY['alumnos', 'preferencias', 'progreso', 'intentos', 'teclas'] LOOP
        EXECUTE format('ALTER POLICY profesor ON teclario.%I'
                       ' USING (rol IN (SELECT ca.rol FROM teclario.clasealumnos ca'
                       ' JOIN teclario.claseprofesores cp ON cp.clase = ca.clase'
                       ' WHERE cp.profesor = %s))', tabla, yo);
    END LOOP;
    FOREACH tabla IN ARRAY ARRAY['clases', 'clasealumnos'] LOOP
        EXECUTE format('ALTER POLICY profesor ON teclario.%I'
                       ' USING (%I IN (SELECT clase FROM teclario.claseprofesores WHERE profesor = %s))',
                       tabla, CASE tabla WHEN 'clases' THEN 'id' ELSE 'clase' END, yo);
    END LOOP;
    EXECUTE format('ALTER POLICY profesor ON teclario.claseprofesores USING (profesor = %s)', yo);
END
$$;

INSERT INTO teclario.version VALUES (5);
