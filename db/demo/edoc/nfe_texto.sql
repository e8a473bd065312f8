-- The agribusiness company writes its NF-e as a text file for its outside
-- emitter, in homologation: "&Nota Fiscal" on the invoices of load list 1075
-- asks the first number, writes "NFe_<first>-<last>_<user>_<moment>(Romaneio_1075).txt"
-- into /tmp, keeps each invoice's text and shows the conference DANFE.
UPDATE korva_ven.parametros
   SET utiliza_nfe = 1, identificacao_ambiente_nfe = 2, tipo_emissor = 2, pasta_destino_nfe = '/tmp',
       imprime_danfe_conferencia = 1, versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'KORVA 1.0'
 WHERE codigo_empresa = 2;
UPDATE korva_fis.empresa SET cep = '75900-000', nome_fantasia = 'Korva Agro', tipo_pessoa = 'J' WHERE codigo_empresa = 2;
UPDATE korva_fin.cliente SET cep = '75900-000', tipo_pessoa = 'F', bairro = 'Centro' WHERE codigo_cliente = 21;
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5218805, 'RIO VERDE', 'GO', '5218805')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('75900000', 5218805, 'Centro')
ON CONFLICT (cep) DO UPDATE SET codigo_cidade = excluded.codigo_cidade;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (7501, '3808.93.24')
ON CONFLICT DO NOTHING;
UPDATE korva_ven.produto SET id_classificacao_fiscal = 7501, descricao_faturamento = descricao
 WHERE sequencial_produto IN (7502, 7503);
UPDATE korva_mat.item_saida_produto
   SET situacao_tributaria_icms = '040', situacao_tributaria_pis = '07', situacao_tributaria_cofins = '07',
       tipo_unidade_medida = 'U', codigo_natureza_operacao = 5102
 WHERE sequencial_nota_saida BETWEEN 7501 AND 7503;

-- What the conference DANFE reads of the NF-e.
UPDATE korva_nfe.nota_fiscal nf
   SET numero = ns.nota_saida, serie = ns.serie, tipo_documento = 'S', razao_social = c.razao_social,
       documento_dest = regexp_replace(c.cgc, '[^0-9]', '', 'g'), endereco_dest = c.endereco,
       numero_dest = c.numero, bairro_dest = 'Centro', cidade_dest = c.cidade, uf_dest = c.uf, cep_dest = '75900000',
       data_emissao = ns.data_emissao, data_saida_entrada = ns.data_saida, valor_produtos = ns.total_produtos,
       valor_total = ns.valor_total, indicador_pagamento = 1, sequencial_transportadora = ns.sequencial_transportadora,
       informacoes_complementares = 'Documento de conferência da demonstração.',
       senha_chave_acesso = lpad((10000000 + ns.nota_saida)::bigint::text, 8, '0'),
       chave_acesso = korva_nfe.chave_acesso(52, ns.data_emissao, '11222333000262', '55', ns.serie, ns.nota_saida, 1,
                                             (10000000 + ns.nota_saida)::varchar)
  FROM korva_mat.nota_saida ns JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
 WHERE ns.id_nota_fiscal = nf.id_nota_fiscal AND ns.sequencial_nota_saida BETWEEN 7501 AND 7503;
INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto, descricao,
                                        ncm, cfop, unidade_comercial, quantidade, valor_unitario, valor_total, cst_icms)
SELECT i.sequencial_item_saida_produto, ns.id_nota_fiscal,
       row_number() OVER (PARTITION BY ns.id_nota_fiscal ORDER BY i.sequencial_item_saida_produto),
       p.codigo_produto, p.descricao, '38089324', '5102', i.codigo_unidade_medida, i.quantidade, i.valor_unitario,
       i.valor_total, '40'
  FROM korva_mat.item_saida_produto i
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE ns.sequencial_nota_saida BETWEEN 7501 AND 7503;
