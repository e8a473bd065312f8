-- The stand-in routines raise the user's message itself, so the message of an
-- error is already the text to show: both answer their argument unchanged.
CREATE FUNCTION korva.pkg_erro__mensagem_erro(mensagem varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT mensagem $$;

CREATE FUNCTION korva.pkg_erro__mensagem_pkg(mensagem varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT mensagem $$;
