-- The host's tables of korva, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE TABLE korva.parameters (
  name varchar(100)
);

-- Notification processes, their message templates and the e-mail queue a
-- sender outside the module reads (ENVIADO = 0 not yet sent).
CREATE TABLE korva.processo_notificacao (
  id_processo_notificacao numeric PRIMARY KEY,
  remetente_default       varchar(200)
);

-- ---------------------------------------------------------------------------
-- Document models: a layout (report template or word-processor file), the
-- queries that feed it and the parameters the user fills. A user sees the
-- models whose folder belongs to one of his document groups.
CREATE TABLE korva.grupo_documento_pasta (
  id_grupo_documento_pasta numeric PRIMARY KEY,
  id_grupo_documento       numeric NOT NULL
);

CREATE TABLE korva.grupo_documento_usuario (
  id_grupo_documento numeric NOT NULL,
  usuario            varchar(30) NOT NULL,
  PRIMARY KEY (id_grupo_documento, usuario)
);
