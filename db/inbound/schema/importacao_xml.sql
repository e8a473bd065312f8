
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_chave ON korva_mat.nota_entrada (codigo_empresa, chave_acesso_nfe);
CREATE INDEX IF NOT EXISTS entidade_cpf_cnpj ON korva_ven.entidade (cpf_cnpj);
CREATE INDEX IF NOT EXISTS nota_fiscal_empresa_chave ON korva_nfe.nota_fiscal (chave_acesso, codigo_empresa);
