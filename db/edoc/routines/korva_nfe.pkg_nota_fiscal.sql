-- korva_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(romaneio, empresa): writes the digitable lines of the receivable titles of the company's invoices of the load list and its children into their NF-e rows (by due date, blank-separated); commits nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(p_sequencial_romaneio numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_nfe.nota_fiscal nf
     SET linha_digitavel = t.linhas
    FROM (SELECT n.id_nota_fiscal,
                 string_agg(tr.linha_digitavel, ' ' ORDER BY tr.data_vencimento, tr.sequencial_titulo_receber) linhas
            FROM korva_mat.nota_saida n
            JOIN korva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
            JOIN korva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida
            JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
           WHERE coalesce(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
             AND n.codigo_empresa = p_codigo_empresa
             AND tr.linha_digitavel IS NOT NULL
           GROUP BY n.id_nota_fiscal) t
   WHERE nf.id_nota_fiscal = t.id_nota_fiscal;
END $$;

-- korva_nfe.pkg_nota_fiscal__linha_digitavel_nota(id_nota_fiscal): the digitable lines of the boletos of the receivable titles of the document's invoices (the boleto's own line, else the one stored at invoicing), by due date, blank-separated; NULL when none has a line.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__linha_digitavel_nota(p_id_nota_fiscal numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(l.linha, ' ' ORDER BY l.data_vencimento, l.sequencial_titulo_receber)
    FROM (SELECT DISTINCT tr.sequencial_titulo_receber, tr.data_vencimento,
                 coalesce(nullif(trim(tr.linha_digitavel_boleto), ''), nullif(trim(tr.linha_digitavel), '')) linha
            FROM korva_mat.nota_saida n
            JOIN korva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida
            JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
           WHERE n.id_nota_fiscal = p_id_nota_fiscal) l
   WHERE l.linha IS NOT NULL
$$;
