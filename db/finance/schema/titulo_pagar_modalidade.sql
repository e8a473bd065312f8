
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
  ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade
  ON korva_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- The modality codes, purposes and service-type complements that some paying banks keep in the database.
CREATE TABLE IF NOT EXISTS korva_fin.codigo_pagamento_banco (
  codigo_banco        numeric NOT NULL,
  lista               varchar(1) NOT NULL, -- M modality, D service type, C complement, T TED purpose
  codigo              varchar(5) NOT NULL,
  descricao           varchar(100),
  tipo                varchar(2),
  eviar_observacao    numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_banco, lista, codigo)
);
CREATE OR REPLACE VIEW korva_fin.v_descricao_modalidade_pagto AS
SELECT codigo modalidade_pagamento, descricao descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM korva_fin.codigo_pagamento_banco WHERE lista = 'M';
CREATE OR REPLACE VIEW korva_fin.v_finalidade_doc_pagto AS
SELECT codigo finalidade_doc, descricao descricao_finalidade_doc, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'D';
CREATE OR REPLACE VIEW korva_fin.v_comp_tipo_servico_pagto AS
SELECT codigo comp_tipo_servico, descricao descricao_comp_tipo_servico, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'C';
CREATE OR REPLACE VIEW korva_fin.v_finalidade_ted_pagto AS
SELECT codigo finalidade_ted, descricao descricao_finalidade_ted, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'T';
