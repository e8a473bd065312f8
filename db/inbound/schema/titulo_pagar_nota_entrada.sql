CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON korva_mat.vencimentos_nota (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_ordem_compra_entregue;
-- Purchase orders an inbound invoice delivers.
CREATE TABLE IF NOT EXISTS korva_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric DEFAULT nextval('korva_mat.sq_ordem_compra_entregue') PRIMARY KEY,
  sequencial_nota_entrada  numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  numero_ordem_compra      numeric NOT NULL,
  data_emissao timestamp(0) without time zone,
  ano_ordem_compra numeric
);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_nota ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS korva_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric PRIMARY KEY,
  id_acerto                 numeric NOT NULL REFERENCES korva_pec.acerto,
  sequencial_titulo_pagar   numeric REFERENCES korva_fin.titulo_pagar
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo ON korva_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON korva_pec.acerto_forma_pagamento (id_acerto);
-- Advances of a sales trip (no supplier compensation is counted for them).
CREATE TABLE IF NOT EXISTS korva_ven.adiantamento_viagem (
  id_adiantamento_viagem  numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric REFERENCES korva_fin.titulo_pagar
);
CREATE INDEX IF NOT EXISTS adiantamento_viagem_titulo ON korva_ven.adiantamento_viagem (sequencial_titulo_pagar);
-- Part of a title's payment taken from an advance title of the supplier.
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric PRIMARY KEY,
  sequencial_titulo_pagar           numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  sequencial_titulo_adiantamento    numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  codigo_fornecedor                 numeric REFERENCES korva_mat.fornecedor,
  valor_pago                        numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_titulo
  ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_adiantamento
  ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
