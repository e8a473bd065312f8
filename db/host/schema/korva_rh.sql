-- The host's tables of korva_rh, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Who reports to whom: CODIGO_FUNCIONARIO is the superior.
CREATE TABLE korva_rh.funcionario_subordinado (
  codigo_funcionario numeric NOT NULL,
  codigo_subordinado numeric NOT NULL,
  PRIMARY KEY (codigo_funcionario, codigo_subordinado)
);

-- Social-security payment codes.
CREATE TABLE IF NOT EXISTS korva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric PRIMARY KEY,
  codigo                      varchar(4),
  descricao                   varchar(400)
);
